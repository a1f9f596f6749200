// Roll to paint: the time from a click on "Roll Unheld Dice" until all five
// die pictures of the dice roller have painted their new faces, on Qt's
// offscreen platform.
//
//   roll_paint [ROLLS]      (default 900)
//
// Each dice roller window allows three collective rolls, so a fresh window
// is opened (untimed) after every three. A click is timed from just before
// the mouse press is delivered until the event loop has run every paint the
// click caused, the fifth die picture's included, and the window has been
// flushed. Prints the median and the spread in milliseconds.
#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <set>
#include <vector>

#include "game/card.h"
#include "ui/drawdie.h"
#include "ui/frmroller.h"
#include "ui/programstate.h"

namespace {

// A fixed-seed source: every run of the benchmark rolls the same dice.
class SeededRandom final : public quintok::RandomSource {
public:
    double Next() override { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }
    void Reseed() override {}

private:
    std::mt19937_64 engine_{20240607};
};

// Notes which die pictures have received a paint event.
class PaintWatch final : public QObject {
public:
    std::set<const QObject*> Painted;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            Painted.insert(watched);
        return false;
    }
};

double Percentile(const std::vector<double>& sorted, double p)
{
    const auto at = static_cast<std::size_t>(p * static_cast<double>(sorted.size() - 1) + 0.5);
    return sorted[std::min(at, sorted.size() - 1)];
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rolls = argc > 1 ? std::max(3, std::atoi(argv[1])) : 900;

    QTemporaryDir folder;
    SeededRandom random;
    quintok::ProgramState state(folder.path() + QLatin1Char('/'), random, quintok::Prompts{});
    state.Options.RollCollectively = true;

    std::vector<double> samples;
    samples.reserve(static_cast<std::size_t>(rolls));
    PaintWatch watch;
    while (static_cast<int>(samples.size()) < rolls) {
        // Every window is a fresh turn on a fresh card, ended by closing it.
        state.Game.NewGame(1);
        state.Game.BeginTurn(0);
        quintok::FrmRoller roller(state, nullptr);
        roller.show();
        if (!QTest::qWaitForWindowExposed(&roller)) {
            std::fprintf(stderr, "roll_paint: the dice roller was never exposed\n");
            return 1;
        }
        QCoreApplication::processEvents();

        auto* rollDice = roller.findChild<QPushButton*>(QStringLiteral("cmdRollDice"));
        std::vector<quintok::DiePicture*> pictures;
        for (int i = 0; i < 5; ++i) {
            auto* picture =
                roller.findChild<quintok::DiePicture*>(QStringLiteral("picDice(%1)").arg(i));
            if (picture == nullptr || rollDice == nullptr) {
                std::fprintf(stderr, "roll_paint: the dice roller lacks its controls\n");
                return 1;
            }
            picture->installEventFilter(&watch);
            pictures.push_back(picture);
        }

        for (int roll = 0; roll < 3 && static_cast<int>(samples.size()) < rolls; ++roll) {
            watch.Painted.clear();
            QElapsedTimer clock;
            clock.start();
            QTest::mouseClick(rollDice, Qt::LeftButton);
            while (watch.Painted.size() < pictures.size()) {
                QCoreApplication::processEvents();
                if (clock.elapsed() > 5000) {
                    std::fprintf(stderr, "roll_paint: the dice were not painted\n");
                    return 1;
                }
            }
            samples.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);

            for (int i = 0; i < 5; ++i) {
                if (pictures[static_cast<std::size_t>(i)]->Value() !=
                    roller.Roller().Dice[static_cast<std::size_t>(i)]) {
                    std::fprintf(stderr, "roll_paint: a picture shows the wrong face\n");
                    return 1;
                }
            }
        }
        roller.close();
    }

    std::vector<double> sorted = samples;
    std::sort(sorted.begin(), sorted.end());
    double sum = 0;
    for (double ms : sorted)
        sum += ms;
    std::printf("roll_to_paint rolls=%zu median_ms=%.4f p10_ms=%.4f p90_ms=%.4f min_ms=%.4f "
                "max_ms=%.4f mean_ms=%.4f\n",
                sorted.size(), Percentile(sorted, 0.5), Percentile(sorted, 0.1),
                Percentile(sorted, 0.9), sorted.front(), sorted.back(),
                sum / static_cast<double>(sorted.size()));
    return 0;
}

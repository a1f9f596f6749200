#include "ui/prompts.h"

#include <QApplication>
#include <QColorDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QSocketNotifier>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

#include "ui/look.h"
#include "ui/translate.h"

namespace quintok {

namespace {

// A message box without an icon under the program's title; Enter answers
// with the default button. The texts that the rules and the files make in
// English are shown in the language shown.
QMessageBox::StandardButton AskWithButtons(const QString& text, QMessageBox::StandardButtons buttons,
                                           QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(QMessageBox::NoIcon, Translated(ProgramTitle), TranslatedMessage(text), buttons,
                    QApplication::activeWindow());
    box.setDefaultButton(defaultButton);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

const QString NamePromptName = QStringLiteral("namePrompt");

// The signal handler only writes the signal's number into this socket pair;
// the event loop reads it (the usual way to bring a Unix signal into Qt).
int SignalSockets[2] = {-1, -1};
std::function<void(int)> SessionEnd;

void OnSessionSignal(int signal)
{
    const char number = static_cast<char>(signal);
    [[maybe_unused]] const auto written = ::write(SignalSockets[0], &number, 1);
}

void SessionSignalArrived(int signal)
{
    const std::function<void(int)> end = SessionEnd;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QInputDialog*>(widget);
        if (box == nullptr || box->objectName() != NamePromptName || !box->isVisible())
            continue;
        if (box->textValue().isEmpty())
            box->setTextValue(HighScoreDefaultName);
        box->accept();
        // Queued: the prompt's own loop ends first and the entry is saved
        // before the event loop turns again.
        QMetaObject::invokeMethod(
            qApp, [end, signal] { end(signal); }, Qt::QueuedConnection);
        return;
    }
    end(signal);
}

}  // namespace

void EndWithTheSession(std::function<void(int signal)> end)
{
    SessionEnd = end ? std::move(end) : [](int signal) {
        std::signal(signal, SIG_DFL);
        std::raise(signal);
    };
    if (SignalSockets[0] >= 0)
        return;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, SignalSockets) != 0)
        return;
    auto* notifier = new QSocketNotifier(SignalSockets[1], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, [] {
        char number = 0;
        if (::read(SignalSockets[1], &number, 1) == 1)
            SessionSignalArrived(number);
    });
    struct sigaction action {};
    action.sa_handler = OnSessionSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGHUP, &action, nullptr);
}

void TellFileProblems(const Prompts& prompts, const std::vector<FileProblem>& problems)
{
    if (!prompts.ShowMessage)
        return;
    for (const FileProblem& problem : problems)
        prompts.ShowMessage(TranslatedMessage(FileProblemMessage(problem)));
}

Prompts DialogPrompts()
{
    Prompts prompts;
    prompts.AskText = [](const QString& prompt, const QString& title, const QString& defaultText) {
        // The prompt texts break their lines with CR LF; a label wants LF.
        QString label = TranslatedMessage(prompt);
        label.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        QInputDialog dialog(QApplication::activeWindow());
        dialog.setObjectName(NamePromptName);
        dialog.setWindowTitle(TranslatedMessage(title));
        dialog.setLabelText(label);
        dialog.setInputMode(QInputDialog::TextInput);
        dialog.setTextValue(defaultText);
        // The box takes no more characters than a name keeps.
        if (auto* edit = dialog.findChild<QLineEdit*>())
            edit->setMaxLength(NameLength);
        // The prompt is the label of the text field, which a screen reader
        // reads as the field takes the focus; told as the box's description
        // too, it was heard twice.
        return dialog.exec() == QDialog::Accepted ? dialog.textValue() : QString();
    };
    prompts.AskYesNo = [](const QString& question) {
        // The question erases the top ten on Yes: a hasty Enter keeps it.
        return AskWithButtons(question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
               QMessageBox::Yes;
    };
    prompts.ShowMessage = [](const QString& text) {
        AskWithButtons(text, QMessageBox::Ok, QMessageBox::Ok);
    };
    prompts.PickColor = [](Color current) -> std::optional<Color> {
        const QColor chosen = QColorDialog::getColor(ToQColor(current), QApplication::activeWindow());
        if (!chosen.isValid())
            return std::nullopt;
        return FromQColor(chosen);
    };
    prompts.RunModal = [](QDialog& dialog) { dialog.exec(); };
    prompts.AskRetry = [](const QString& question) {
        return AskWithButtons(question, QMessageBox::Retry | QMessageBox::Cancel,
                              QMessageBox::Retry) == QMessageBox::Retry;
    };
    return prompts;
}

}  // namespace quintok

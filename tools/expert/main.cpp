// quintok-expert: the expert's values, advice and games from the command line.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <cstdio>
#include <optional>
#include <string>
#include <unistd.h>

#include "game/expert/expert.h"
#include "game/expert/level.h"
#include "game/expert/selfplay.h"
#include "storage/expertcache.h"

namespace {

using namespace quintok;
using namespace quintok::expert;

// Exit status for every bad-input failure that reaches main; the help text and each finished
// command exit with 0 instead.
constexpr int BadInput = 2;

const char* const Usage =
    "Usage: quintok-expert COMMAND [OPTIONS]\n"
    "The exact optimal play of one Quintok score card.\n"
    "\n"
    "Commands:\n"
    "  value [--mode M]\n"
    "      The expected final score of optimal play from an empty card, with\n"
    "      six decimals, on the last line.\n"
    "  advise --mode M --open LIST --turns N --upper N\n"
    "         --quintok open|scratched|scored --dice D1,D2,D3,D4,D5\n"
    "         (--rolls-left N | --die-rolls-left R1,R2,R3,R4,R5)\n"
    "      Every legal choice at a moment of a turn, best first, with the\n"
    "      expected points still to come, as one JSON object. LIST is the open\n"
    "      categories as the card names them, comma separated (it may be\n"
    "      empty); N turns are the card's turns left, the current one\n"
    "      included; the upper sum is that of the six upper cells; a die not\n"
    "      rolled yet is 0. Collective mode takes the rolls left of the\n"
    "      turn, individual mode those of each die.\n"
    "  play --games N --seed S [--mode M]\n"
    "      Plays N games with the expert through the game's own rules, the\n"
    "      dice drawn from seed S, and prints the mean final score, its\n"
    "      standard deviation, and per game the closed rollers, the bonus\n"
    "      rolls and the upper bonuses.\n"
    "\n"
    "Options:\n"
    "  --mode collective|individual  the roll mode (default collective)\n"
    "  --no-cache                    compute the table afresh; neither read\n"
    "                                nor keep the cached one\n"
    "  --help                        show this help\n"
    "\n"
    "The tables are computed once and kept in the player's cache folder.\n"
    "Bad input is told on one line, with exit status 2.\n";

// Carries the one-line message that main prints; every parse and validation error travels up to
// main as this exception, so no function here needs to return an error code.
struct BadArgument {
    std::string What;
};

// Never returns, so a branch that ends in Fail needs no return value after it; ParseMode,
// ParseLevel and Run all rely on this.
[[noreturn]] void Fail(const std::string& what) { throw BadArgument{what}; }

// Whitespace around the text is trimmed before conversion, and both bounds are inclusive: with low
// 0 and high 3, " 3 " gives 3, while "4" or "x" throws a message that names the option and quotes
// the text as given.
int ParseNumber(const QString& text, const char* option, int low, int high) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok || value < low || value > high)
        Fail(std::string("--") + option + " must be a whole number from " + std::to_string(low) + " to " +
             std::to_string(high) + ", not \"" + text.toStdString() + "\"");
    return value;
}

// Splitting keeps empty parts, so "1,,2,3,4" still counts five parts and then fails in ParseNumber
// on the empty one; each of the five numbers is held to the same range.
std::array<int, 5> ParseFive(const QString& text, const char* option, int low, int high) {
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 5)
        Fail(std::string("--") + option + " takes five numbers separated by commas, not \"" + text.toStdString() +
             "\"");
    std::array<int, 5> values{};
    for (std::size_t i = 0; i < 5; ++i)
        values[i] = ParseNumber(parts[static_cast<qsizetype>(i)], option, low, high);
    return values;
}

// Only advise passes required as true; value and play fall back to collective mode when --mode is
// absent.
RollMode ParseMode(const QCommandLineParser& parser, bool required) {
    if (!parser.isSet(QStringLiteral("mode"))) {
        if (required) Fail("--mode is missing");
        return RollMode::Collective;
    }
    const QString mode = parser.value(QStringLiteral("mode"));
    if (mode == QLatin1String("collective")) return RollMode::Collective;
    if (mode == QLatin1String("individual")) return RollMode::Individual;
    Fail("--mode must be collective or individual, not \"" + mode.toStdString() + "\"");
}

// An absent --level means the expert; only play accepts this option.
Level ParseLevel(const QCommandLineParser& parser) {
    if (!parser.isSet(QStringLiteral("level"))) return Level::Expert;
    const QString level = parser.value(QStringLiteral("level"));
    if (level == QLatin1String("expert")) return Level::Expert;
    if (level == QLatin1String("casual")) return Level::Casual;
    Fail("--level must be expert or casual, not \"" + level.toStdString() + "\"");
}

// Returns the value unchanged; an empty value is not rejected here, which lets --open take an
// empty list.
QString Required(const QCommandLineParser& parser, const char* option) {
    if (!parser.isSet(QLatin1String(option))) Fail(std::string("--") + option + " is missing");
    return parser.value(QLatin1String(option));
}

// Shows the share done on standard error when it is a terminal.
Progress TerminalProgress(RollMode mode) {
    if (!::isatty(STDERR_FILENO)) return {};
    const char* name = mode == RollMode::Collective ? "collective" : "individual";
    return [name](double done) {
        std::fprintf(stderr, "\rComputing the %s table: %3d%%", name, static_cast<int>(done * 100));
        if (done >= 1.0) std::fprintf(stderr, "\n");
        std::fflush(stderr);
    };
}

// With the cache, ExpertTableFor supplies the table; with --no-cache, the whole table is solved
// with only the progress callback set.
Table TableFor(RollMode mode, bool cache) {
    if (cache) return ExpertTableFor(mode, TerminalProgress(mode));
    SolveOptions options;
    options.OnProgress = TerminalProgress(mode);
    return Solve(mode, options);
}

// Steps run in a fixed order: the open list, the QUINTOK cell, turns and upper sum, a card check,
// then dice and rolls, and a turn check. The card check needs every card field filled first, and
// the turn check needs the mode's rolls.
TurnPosition ParseTurn(const QCommandLineParser& parser, RollMode mode) {
    TurnPosition turn;
    CardPosition& card = turn.Card;
    // QUINTOK is not kept as a bit of card.Open; its state lives in card.Quintok, so its listing
    // is tracked in this separate flag.
    bool quintokListed = false;
    const QString list = Required(parser, "open");
    // Splitting an empty string would yield one empty name and fail as an unknown category, so an
    // empty list is taken to mean no open categories.
    if (!list.isEmpty()) {
        for (const QString& name : list.split(QLatin1Char(','))) {
            int found = -1;
            for (int c = 0; c < CategoryCount; ++c)
                if (name.toStdString() == CategoryNames[static_cast<std::size_t>(c)]) found = c;
            if (found < 0) Fail("unknown category \"" + name.toStdString() + "\" in --open");
            // A repeat is found through the flag for QUINTOK and through its bit for every other
            // category.
            const bool twice = static_cast<Category>(found) == Category::Quintok ? quintokListed
                                                                                : (card.Open & (1u << found)) != 0;
            if (twice) Fail("category \"" + name.toStdString() + "\" is listed twice in --open");
            if (static_cast<Category>(found) == Category::Quintok)
                quintokListed = true;
            else
                card.Open = static_cast<std::uint16_t>(card.Open | (1u << found));
        }
    }
    const QString quintok = Required(parser, "quintok");
    if (quintok == QLatin1String("open"))
        card.Quintok = QuintokCell::Open;
    else if (quintok == QLatin1String("scratched"))
        card.Quintok = QuintokCell::Scratched;
    else if (quintok == QLatin1String("scored"))
        card.Quintok = QuintokCell::Scored;
    else
        Fail("--quintok must be open, scratched or scored, not \"" + quintok.toStdString() + "\"");
    // The card's list names QUINTOK while it is open and while it holds points.
    if (card.Quintok == QuintokCell::Open && !quintokListed)
        Fail("--quintok open, but --open does not list QUINTOK");
    // A scored QUINTOK passes whether or not --open lists it; only open demands the listing and
    // only scratched forbids it.
    if (card.Quintok == QuintokCell::Scratched && quintokListed)
        Fail("--quintok scratched, but --open lists QUINTOK");
    card.TurnsLeft = ParseNumber(Required(parser, "turns"), "turns", 1, TurnsPerGame);
    // 180 is only a loose bound here; CheckPosition then rejects sums that the filled upper
    // categories cannot reach.
    card.UpperSum = ParseNumber(Required(parser, "upper"), "upper", 0, 6 * 5 * 6);
    // Each reported problem turns into a message about the option the user can change.
    if (const auto problem = CheckPosition(card)) {
        switch (*problem) {
            case PositionProblem::TurnsOutOfRange:
                Fail("--turns " + std::to_string(card.TurnsLeft) + " is more turns than the open categories allow");
            case PositionProblem::UpperSumOutOfRange:
            case PositionProblem::UpperSumUnreachable:
                Fail("--upper " + std::to_string(card.UpperSum) + " cannot be scored in the filled upper categories");
        }
    }
    // A die of 0 has not been rolled yet; CheckTurn later checks this against the rolls left.
    const auto dice = ParseFive(Required(parser, "dice"), "dice", 0, 6);
    for (std::size_t i = 0; i < 5; ++i) turn.Dice[i] = static_cast<std::int16_t>(dice[i]);
    // The option of the other mode is refused rather than silently ignored, so a mismatched call
    // always fails.
    if (mode == RollMode::Collective) {
        if (parser.isSet(QStringLiteral("die-rolls-left")))
            Fail("--die-rolls-left is for individual mode; collective mode takes --rolls-left");
        turn.RollsLeft = ParseNumber(Required(parser, "rolls-left"), "rolls-left", 0, 3);
    } else {
        if (parser.isSet(QStringLiteral("rolls-left")))
            Fail("--rolls-left is for collective mode; individual mode takes --die-rolls-left");
        turn.DieRollsLeft = ParseFive(Required(parser, "die-rolls-left"), "die-rolls-left", 0, 3);
    }
    // Checks how the dice fit the rolls left, such as a 0 die that still has rolls used.
    if (const auto problem = CheckTurn(mode, turn)) {
        switch (*problem) {
            case TurnProblem::DieOutOfRange: Fail("a die or its rolls left is out of range");
            case TurnProblem::RolledDieWithoutRoll:
                Fail("a die is 0 exactly while it has all three rolls left");
            case TurnProblem::PartlyRolled:
                Fail("in collective mode the five dice are rolled together: all 0 before the first roll, none after");
        }
    }
    return turn;
}

// Builds the JSON by hand: {"value": v, "choices": [{"action": ..., action fields, "value": v},
// ...]}, with every value written as fixed six-decimal text and the choices kept in the order
// Advise returns them.
std::string Json(const Advice& advice) {
    const auto number = [](double v) {
        char text[64];
        std::snprintf(text, sizeof text, "%.6f", v);
        return std::string(text);
    };
    std::string out = "{\"value\": " + number(advice.Value) + ", \"choices\": [";
    for (std::size_t i = 0; i < advice.Choices.size(); ++i) {
        const Choice& c = advice.Choices[i];
        if (i > 0) out += ", ";
        out += "{\"action\": ";
        switch (c.What) {
            case Action::Hold: {
                out += "\"hold\", \"dice\": [";
                // The held dice become a JSON array joined with ", ", empty when nothing is held.
                for (std::size_t k = 0; k < c.Held.size(); ++k) out += (k ? ", " : "") + std::to_string(c.Held[k]);
                out += "]";
                break;
            }
            case Action::Roll: out += "\"roll\", \"die\": " + std::to_string(c.Die); break;
            case Action::Score:
            case Action::Bonus:
                // Score and bonus choices share the same fields: the category name and its points.
                out += c.What == Action::Score ? "\"score\"" : "\"bonus\"";
                out += ", \"category\": \"" + std::string(CategoryNames[static_cast<std::size_t>(c.Scored)]) +
                       "\", \"points\": " + std::to_string(c.Points);
                break;
            case Action::Close: out += "\"close\""; break;
        }
        out += ", \"value\": " + number(c.Value) + "}";
    }
    return out + "]}";
}

// Registers all options for every command, parses them, handles --help before anything else, and
// accepts exactly one positional command; each command then rejects the options set that do not
// belong to it.
int Run(const QStringList& arguments) {
    QCommandLineParser parser;
    // A single dash before a word reads as a long option, so -mode is taken as --mode.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Every value option is declared for every command, so the parser accepts them all; the only
    // check below narrows them per command.
    for (const char* name : {"mode", "open", "turns", "upper", "quintok", "dice", "rolls-left", "die-rolls-left",
                             "games", "seed", "level"})
        parser.addOption(QCommandLineOption(QLatin1String(name), QString(), QStringLiteral("value")));
    parser.addOption(QCommandLineOption(QStringLiteral("no-cache")));
    parser.addOption(QCommandLineOption(QStringLiteral("help")));
    // Unknown options and options missing their value become a BadArgument with Qt's own message.
    if (!parser.parse(arguments)) Fail(parser.errorText().toStdString());
    if (parser.isSet(QStringLiteral("help"))) {
        std::fputs(Usage, stdout);
        return 0;
    }
    const QStringList positional = parser.positionalArguments();
    if (positional.size() != 1) Fail(positional.isEmpty() ? "no command given (value, advise or play)"
                                                          : "one command only, not \"" + positional.join(' ').toStdString() + "\"");
    const QString command = positional.first();
    // Every option that was set must be in the allowed list or be --no-cache, which all three
    // commands accept.
    const auto only = [&](std::initializer_list<const char*> allowed) {
        for (const QString& name : parser.optionNames()) {
            bool ok = name == QLatin1String("no-cache");
            for (const char* a : allowed) ok = ok || name == QLatin1String(a);
            if (!ok) Fail("--" + name.toStdString() + " does not apply to " + command.toStdString());
        }
    };
    const bool cache = !parser.isSet(QStringLiteral("no-cache"));

    if (command == QLatin1String("value")) {
        only({"mode"});
        const RollMode mode = ParseMode(parser, false);
        const Table table = TableFor(mode, cache);
        // The value of the empty starting card, printed with six decimals on its own line.
        std::printf("%.6f\n", table.Value(StartPosition()));
        return 0;
    }
    if (command == QLatin1String("advise")) {
        only({"mode", "open", "turns", "upper", "quintok", "dice", "rolls-left", "die-rolls-left"});
        const RollMode mode = ParseMode(parser, true);
        const TurnPosition turn = ParseTurn(parser, mode);
        // A kept table answers at once; without one, only what this
        // position can reach is computed.
        std::optional<Table> table;
        // Advise goes only through LoadExpertTable and never through ExpertTableFor, so a missing
        // cached table is not computed in full here.
        if (cache) table = LoadExpertTable(ExpertCachePath(mode), mode).Table;
        if (!table) {
            SolveOptions options;
            options.Root = turn.Card;
            // Setting Root limits the solve to the positions reachable from this card.
            table = Solve(mode, options);
        }
        // A TurnPlan built for the card answers the question for the given dice and rolls.
        std::printf("%s\n", Json(TurnPlan(*table, turn.Card).Advise(turn)).c_str());
        return 0;
    }
    if (command == QLatin1String("play")) {
        only({"mode", "games", "seed", "level"});
        const RollMode mode = ParseMode(parser, false);
        const Level level = ParseLevel(parser);
        // Games range from 1 to 100000000; the seed below is read as an unsigned 64-bit number.
        const int games = ParseNumber(Required(parser, "games"), "games", 1, 100000000);
        bool ok = false;
        const qulonglong seed = Required(parser, "seed").toULongLong(&ok);
        if (!ok) Fail("--seed must be a whole number from 0 up");
        const Table table = TableFor(mode, cache);
        // The table is passed to PlayGames, which draws every die from the given seed.
        const PlaySummary summary = PlayGames(table, games, seed, level);
        std::printf("level %s\n", level == Level::Expert ? "expert" : "casual");
        std::printf("games %d\n", summary.Games);
        std::printf("mean %.6f\n", summary.Mean);
        std::printf("standard deviation %.6f\n", summary.StandardDeviation);
        std::printf("closed rollers per game %.6f\n", summary.Closes);
        std::printf("bonus rolls per game %.6f\n", summary.Bonuses);
        std::printf("upper bonuses per game %.6f\n", summary.UpperBonuses);
        return 0;
    }
    // Reached only when the command is none of value, advise or play.
    Fail("unknown command \"" + command.toStdString() + "\" (value, advise or play)");
}

}  // namespace

int main(int argc, char** argv) {
    // The game's name: the cache folder is the game's own.
    QCoreApplication::setApplicationName(QStringLiteral("Quintok"));
    QStringList arguments;
    // argv[0] is kept, because QCommandLineParser::parse takes the first element as the program
    // name and skips it.
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    // Only BadArgument is caught; any other exception leaves main uncaught.
    try {
        return Run(arguments);
    } catch (const BadArgument& bad) {
        std::fprintf(stderr, "quintok-expert: %s\n", bad.What.c_str());
        return BadInput;
    }
}

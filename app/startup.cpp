#include "app/startup.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#include "ui/translate.h"

namespace quintok {

namespace {

constexpr const char* NoDisplayLine = QT_TRANSLATE_NOOP(
    "quintok::Texts",
    "quintok needs a graphical display: start it from a desktop session, "
    "or with DISPLAY or WAYLAND_DISPLAY naming one\n");
constexpr const char* NoWaylandLine = QT_TRANSLATE_NOOP(
    "quintok::Texts",
    "quintok cannot open its window in this Wayland session: Qt's Wayland support is "
    "missing (on Debian, install the package qt6-wayland)\n");

void Print(std::FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

// The options the toolkit reads from the command line itself when the
// application object starts; the game accepts them and leaves them to it.
constexpr const char* ToolkitOptionsWithValue[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "display", "geometry",
    "qwindowgeometry", "title", "qwindowtitle", "icon", "qwindowicon", "session",
    "style", "stylesheet", "qmljsdebugger",
};
constexpr const char* ToolkitFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
// On X11 and Wayland desktops the window needs a display server, which the
// environment or the command line names. Other systems (Windows, macOS) have
// their one desktop and name none.
constexpr bool NeedsNamedDisplay = true;
#else
constexpr bool NeedsNamedDisplay = false;
#endif

// A display is there when the toolkit is told which platform to use, or when
// the environment or the command line names an X11 or Wayland display.
bool DisplayNamed(const QCommandLineParser& parser)
{
    if (parser.isSet(QStringLiteral("platform")) || parser.isSet(QStringLiteral("display")))
        return true;
    for (const char* variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        if (!qEnvironmentVariableIsEmpty(variable))
            return true;
    }
    return false;
}

// A Wayland session without an X server beside it: the toolkit is told to use
// Wayland at once, rather than try X first and complain about it.
void PreferWaylandWhereOnlyItIsNamed(const QCommandLineParser& parser)
{
    if (!NeedsNamedDisplay || parser.isSet(QStringLiteral("platform")) ||
        parser.isSet(QStringLiteral("display")) || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
        !qEnvironmentVariableIsEmpty("DISPLAY") || qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return;
    qputenv("QT_QPA_PLATFORM", "wayland");
}

// What the toolkit says about its platform plugins while the application
// object starts, held back: when no plugin starts, the game's one line
// replaces it; otherwise it is printed once the application is made.
std::vector<QString> heldPluginMessages;
bool waylandPluginMissing = false;
// The two lines above in the desktop's language, made before the
// application object starts, since the handler cannot translate.
QByteArray noDisplayText;
QByteArray noWaylandText;

// Stands in for the default message handler while the application object
// starts: the toolkit's fatal "no platform plugin could be initialized" ends
// the program with the game's own line instead of an abort; everything else
// is printed as the default handler prints it.
void NoteDisplayFailure(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg && message.contains(QLatin1String("platform plugin"))) {
        std::fputs(waylandPluginMissing ? noWaylandText.constData() : noDisplayText.constData(),
                   stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    if (context.category != nullptr && qstrcmp(context.category, "qt.qpa.plugin") == 0) {
        // "Could not find the Qt platform plugin "wayland"" or "Could not load
        // the Qt platform plugin "wayland" ... even though it was found".
        if (message.contains(QLatin1String("platform plugin \"wayland")))
            waylandPluginMissing = true;
        heldPluginMessages.push_back(qFormatLogMessage(type, context, message));
        return;
    }
    Print(stderr, qFormatLogMessage(type, context, message) + QLatin1Char('\n'));
}

// The game's options and the toolkit's on parser, told in the language
// shown (English until a translation is installed).
struct GameOptions {
    QCommandLineOption Help;
    QCommandLineOption Version;
};

GameOptions AddOptions(QCommandLineParser& parser)
{
    parser.setApplicationDescription(Translated(QT_TRANSLATE_NOOP(
        "quintok::Texts", "A dice game for one to four players sharing one computer.")));
    // The toolkit's options come with one dash and a whole word: -style.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    GameOptions options{
        QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")},
                           Translated(QT_TRANSLATE_NOOP("quintok::Texts",
                                                        "Show this help and exit."))),
        QCommandLineOption({QStringLiteral("v"), QStringLiteral("version")},
                           Translated(QT_TRANSLATE_NOOP("quintok::Texts",
                                                        "Show the version and exit.")))};
    parser.addOption(options.Help);
    parser.addOption(options.Version);
    for (const char* name : ToolkitOptionsWithValue) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : ToolkitFlags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    return options;
}

// What is wrong with the command line, in the language shown; empty when
// nothing is.
QString ParseError(QCommandLineParser& parser, const QStringList& arguments)
{
    if (!parser.parse(arguments))
        return parser.errorText();
    if (!parser.positionalArguments().isEmpty())
        return Translated(QT_TRANSLATE_NOOP("quintok::Texts", "Unexpected argument '%1'."))
            .arg(parser.positionalArguments().first());
    return QString();
}

}  // namespace

std::optional<int> AnswerCommandLine(int argc, char** argv)
{
    QCommandLineParser parser;
    const GameOptions options = AddOptions(parser);

    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const QString error = ParseError(parser, arguments);

    if (error.isEmpty() && !parser.isSet(options.Help) && !parser.isSet(options.Version)) {
        if (!NeedsNamedDisplay || DisplayNamed(parser)) {
            PreferWaylandWhereOnlyItIsNamed(parser);
            return std::nullopt;
        }
        std::fputs(TranslatedBeforeStart(NoDisplayLine).toLocal8Bit().constData(), stderr);
        std::fflush(stderr);
        return 1;
    }

    if (error.isEmpty() && parser.isSet(options.Version)) {
        Print(stdout, QStringLiteral("quintok " QUINTOK_VERSION "\n"));
        return 0;
    }
    // The usage names the program as it was started, which the parser takes
    // from a core application object; no window or display is involved. With
    // it the translations can be installed, and the help and the error are
    // made again in the desktop's language.
    const QCoreApplication core(argc, argv);
    UseLanguage(QLocale::system().uiLanguages());
    QCommandLineParser translated;
    AddOptions(translated);
    const QString translatedError = ParseError(translated, arguments);
    if (error.isEmpty()) {
        Print(stdout, translated.helpText());
        return 0;
    }
    Print(stderr, QStringLiteral("quintok: %1\n\n").arg(translatedError) + translated.helpText());
    return 2;
}

std::unique_ptr<QApplication> StartApplication(int& argc, char** argv)
{
    noDisplayText = TranslatedBeforeStart(NoDisplayLine).toLocal8Bit();
    noWaylandText = TranslatedBeforeStart(NoWaylandLine).toLocal8Bit();
    const QtMessageHandler previous = qInstallMessageHandler(NoteDisplayFailure);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    for (const QString& message : std::exchange(heldPluginMessages, {}))
        Print(stderr, message + QLatin1Char('\n'));
    return application;
}

}  // namespace quintok

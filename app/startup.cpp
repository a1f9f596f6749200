#include "app/startup.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace quintok {

namespace {

constexpr const char* NoDisplayLine =
    "quintok needs a graphical display: start it from a desktop session, "
    "or with DISPLAY or WAYLAND_DISPLAY naming one\n";
constexpr const char* NoWaylandLine =
    "quintok cannot open its window in this Wayland session: Qt's Wayland support is "
    "missing (on Debian, install the package qt6-wayland)\n";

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

// Stands in for the default message handler while the application object
// starts: the toolkit's fatal "no platform plugin could be initialized" ends
// the program with the game's own line instead of an abort; everything else
// is printed as the default handler prints it.
void NoteDisplayFailure(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg && message.contains(QLatin1String("platform plugin"))) {
        std::fputs(waylandPluginMissing ? NoWaylandLine : NoDisplayLine, stderr);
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

}  // namespace

std::optional<int> AnswerCommandLine(int argc, char** argv)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("A dice game for one to four players sharing one computer."));
    // The toolkit's options come with one dash and a whole word: -style.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the version and exit."));
    parser.addOption(help);
    parser.addOption(version);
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

    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QString error;
    if (!parser.parse(arguments))
        error = parser.errorText();
    else if (!parser.positionalArguments().isEmpty())
        error = QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().first());

    if (error.isEmpty() && !parser.isSet(help) && !parser.isSet(version)) {
        if (!NeedsNamedDisplay || DisplayNamed(parser)) {
            PreferWaylandWhereOnlyItIsNamed(parser);
            return std::nullopt;
        }
        std::fputs(NoDisplayLine, stderr);
        std::fflush(stderr);
        return 1;
    }

    if (error.isEmpty() && parser.isSet(version)) {
        Print(stdout, QStringLiteral("quintok " QUINTOK_VERSION "\n"));
        return 0;
    }
    // The usage names the program as it was started, which the parser takes
    // from a core application object; no window or display is involved.
    const QCoreApplication core(argc, argv);
    if (error.isEmpty()) {
        Print(stdout, parser.helpText());
        return 0;
    }
    Print(stderr, QStringLiteral("quintok: %1\n\n").arg(error) + parser.helpText());
    return 2;
}

std::unique_ptr<QApplication> StartApplication(int& argc, char** argv)
{
    const QtMessageHandler previous = qInstallMessageHandler(NoteDisplayFailure);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    for (const QString& message : std::exchange(heldPluginMessages, {}))
        Print(stderr, message + QLatin1Char('\n'));
    return application;
}

}  // namespace quintok

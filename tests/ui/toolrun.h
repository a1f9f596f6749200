#pragma once
// Runs a command-line tool to its end and keeps what it printed, for the
// tests that install, pack and check the game with the system's own tools.

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace quintok::test {

struct ToolRun {
    int ExitCode = -1;  // -1 when the tool did not start, crashed or hung
    QString Output;     // standard output and error together
};

inline ToolRun RunTool(const QString& program, const QStringList& arguments,
                       const QString& workingDirectory = QString())
{
    QProcess tool;
    tool.setProcessChannelMode(QProcess::MergedChannels);
    if (!workingDirectory.isEmpty())
        tool.setWorkingDirectory(workingDirectory);
    tool.start(program, arguments);
    ToolRun run;
    if (!tool.waitForStarted(10000)) {
        run.Output = program + QStringLiteral(": ") + tool.errorString();
        return run;
    }
    if (!tool.waitForFinished(180000)) {
        tool.kill();
        tool.waitForFinished(10000);
        run.Output = program + QStringLiteral(" did not finish");
        return run;
    }
    run.Output = QString::fromLocal8Bit(tool.readAll());
    if (tool.exitStatus() == QProcess::NormalExit)
        run.ExitCode = tool.exitCode();
    return run;
}

}  // namespace quintok::test

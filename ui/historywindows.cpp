#include "ui/historywindows.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace quintok {

struct LoadedHistoryWindows::Module {
    QLibrary library;
    std::unique_ptr<HistoryWindows> windows;
    bool tried = false;
};

LoadedHistoryWindows::LoadedHistoryWindows() : module_(std::make_unique<Module>()) {}

// The module is never unloaded: its code may still be running on a worker
// thread as the program ends, and the windows' destructor waits for it.
LoadedHistoryWindows::~LoadedHistoryWindows() = default;

HistoryWindows* LoadedHistoryWindows::Loaded()
{
    if (!module_->tried) {
        module_->tried = true;
        // In the modules folder beside the program, in the build folder and
        // in every install.
        module_->library.setFileName(QDir(QCoreApplication::applicationDirPath())
                                         .filePath(QStringLiteral("modules/%1")
                                                       .arg(QLatin1String(HistoryModuleName))));
        using Make = HistoryWindows* (*)();
        if (const auto make = reinterpret_cast<Make>(module_->library.resolve(HistoryModuleEntry)))
            module_->windows.reset(make());
    }
    return module_->windows.get();
}

bool LoadedHistoryWindows::Available() { return Loaded() != nullptr; }

void LoadedHistoryWindows::Record(const FinishedGame& game, const TableFor& tables,
                                  ProblemsTold told)
{
    if (HistoryWindows* windows = Loaded())
        windows->Record(game, tables, std::move(told));
}

void LoadedHistoryWindows::ShowReview(QWidget* parent, const std::optional<FinishedGame>& game,
                                      const TableFor& tables, const HistoryLook& look,
                                      ProblemsTold told)
{
    if (HistoryWindows* windows = Loaded())
        windows->ShowReview(parent, game, tables, look, std::move(told));
}

void LoadedHistoryWindows::ShowStatistics(QWidget* parent, const HistoryLook& look,
                                          ProblemsTold told)
{
    if (HistoryWindows* windows = Loaded())
        windows->ShowStatistics(parent, look, std::move(told));
}

}  // namespace quintok

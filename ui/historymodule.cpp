// The entry point of the part of the program loaded when a game ends or a
// history window is asked for.
#include "ui/historyservice.h"

extern "C" Q_DECL_EXPORT quintok::HistoryWindows* quintok_history_windows()
{
    return new quintok::HistoryService();
}

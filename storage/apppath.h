#pragma once
// The program's folder, where both of its files live.

#include <QString>

namespace quintok {

// The platform's directory separator: "/" here, "\" on Windows.
QString PathSeparator();

// Trims spaces from both ends, then appends the separator unless the text
// already ends in one (an empty text becomes the separator alone).
void FixPath(QString& folder);

// The folder of the running executable, ending in the separator.
QString GetAppPath();

}  // namespace quintok

#pragma once
// What the views of the information window share: the design places of the
// controls the views move, and labels that show a caption as the window's
// labels do.

#include <QRect>
#include <QString>

class QFrame;
class QLabel;
class QWidget;

namespace quintok::infoparts {

// Design places in twips of the controls whose places the views change.
inline constexpr int TextLeft = 120;
inline constexpr int TextTop = 600;
inline constexpr int TextWidth = 5532;
inline constexpr int TextHeight = 3012;
inline constexpr int ClearScoresTop = 3360;

// The window's labels treat "&" as an access-key marker: "&&" stands for one
// ampersand and a lone marker is not shown. None of them has an access key.
QString ShownCaption(const QString& caption);
void SetCaption(QLabel* label, const QString& caption);

// A plain-text label named name with its caption at place.
QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& caption, const QRect& place,
                  Qt::Alignment horizontal = Qt::AlignLeft);
// A borderless frame named name at place.
QFrame* MakeFrame(QWidget* parent, const QString& name, const QRect& place);

}  // namespace quintok::infoparts

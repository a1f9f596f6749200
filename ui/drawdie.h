#pragma once
// Die faces.

#include <QWidget>

#include "storage/settings.h"

namespace quintok {

// A die picture of the roller. It paints its face itself at the screen's
// real resolution, in a 0..100 coordinate system with y growing upwards.
class DiePicture : public QWidget {
    Q_OBJECT
public:
    explicit DiePicture(QWidget* parent = nullptr);
    int Value() const;  // 0 when the picture is empty
};

// Draws the face of value (1..6) on the picture, with diceColor as its
// background and textColor for the pips and the border.
void DrawDie(int value, DiePicture& picture, Color diceColor, Color textColor);

}  // namespace quintok

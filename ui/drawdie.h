#pragma once
// Die faces.

#include <QWidget>

#include "game/color.h"

namespace quintok {

// A die picture of the roller. It paints its face itself at the screen's
// real resolution, in a 0..100 coordinate system with y growing upwards.
// Value 0 is an empty picture: only the dice colour shows.
class DiePicture : public QWidget {
    Q_OBJECT
public:
    explicit DiePicture(QWidget* parent = nullptr);
    int Value() const;  // 0 when the picture is empty

    // The die this picture shows (1..5); it names the picture for screen readers.
    void SetDieNumber(int number);
    // The background (dice colour) and the pip and border colour.
    void SetColors(Color diceColor, Color textColor);
    // Shows the face of value 1..6, or nothing for 0.
    void SetValue(int value);
    // Empties the picture: only its background colour shows.
    void Clear();
    // The face's drawing area: the picture inside its thin sunken border.
    QRect FaceArea() const;

signals:
    // The left button was pressed and released over the picture.
    void Clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void UpdateAccessibleName();

    int value_ = 0;
    int dieNumber_ = 0;
};

// Draws the face of value (1..6) on the picture, with diceColor as its
// background and textColor for the pips and the border.
void DrawDie(int value, DiePicture& picture, Color diceColor, Color textColor);

}  // namespace quintok

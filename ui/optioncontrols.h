#pragma once
// The controls of the options view that Qt has no ready widget for: the
// colour swatches and the bar that sets the number of players.

#include <QAbstractButton>
#include <QScrollBar>

#include "game/color.h"

namespace quintok {

// A colour swatch that opens the colour picker when clicked, or when Space
// or Enter is pressed while it has the focus: a button, to the keyboard and
// to screen readers, that shows its colour rather than a caption.
class ColorBox final : public QAbstractButton {
public:
    explicit ColorBox(QWidget* parent);

    Color GetColor() const { return color_; }
    void SetColor(Color color);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Color color_ = 0;
};

// The "Number of Players" bar. Right and Up raise the count and Left and Down
// lower it, as on a slider; a plain scroll bar turns them round. Home and End
// go to 1 and 4. The style draws no focus mark on a scroll bar, so the bar
// draws its own.
class PlayerCountBar final : public QScrollBar {
public:
    explicit PlayerCountBar(QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace quintok

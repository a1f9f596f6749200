#pragma once
// The score table's own widgets: the outlines around its sections and the
// roll buttons with their picture of dice.

#include <QColor>
#include <QPushButton>
#include <QWidget>

namespace quintok {

// A rectangle outline with a one-pixel border and a transparent inside. It
// lets every mouse event through to the labels it frames.
class OutlineShape : public QWidget {
    Q_OBJECT
public:
    explicit OutlineShape(QWidget* parent);

    void SetBorderColor(const QColor& color);
    QColor BorderColor() const { return borderColor_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor borderColor_ = Qt::black;
};

// A command button that shows a pair of dice above its caption; the caption
// wraps onto a second line when it is wider than the button.
class PictureButton : public QPushButton {
    Q_OBJECT
public:
    PictureButton(const QString& caption, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace quintok

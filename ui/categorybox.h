#pragma once
// The roller's category box: an editable list of the open categories that
// completes what is typed, in the box or through the roller's keys.

#include <QComboBox>
#include <QString>
#include <vector>

#include "game/scoring.h"

namespace quintok {

class CategoryBox : public QComboBox {
    Q_OBJECT
public:
    explicit CategoryBox(QWidget* parent);

    // A letter typed outside the box goes into its text, completed as if
    // typed there; anew, it starts the text afresh.
    void TypeLetter(const QString& letter, bool anew);
    // The letters typed, less the last, as the box's text; a deletion
    // completes nothing.
    QString TakeBackLetter();

    // Shows beside each entry of the list what the dice would score in its
    // category ("FULL HOUSE   25"); none shows no scores. The entries'
    // texts, which are completed and submitted, stay the names alone.
    void ShowScores(const std::vector<CategoryScore>& scores);
    // The score shown beside an entry, empty when none is.
    QString ScoreShown(int item) const;

signals:
    // The entry item is offered anew, or for the first letter typed.
    void Offered(int item);
    // A letter typed outside the box completes no open category.
    void NothingOffered(const QString& typed);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CompleteCategory(const QString& text);

    QString typed_;          // the category text as the player typed it
    QString kept_;           // the category text in front of its selection
    bool deleting_ = false;  // the last key in the category text deletes
    bool typingAway_ = false;  // a letter typed outside the box is being completed
};

}  // namespace quintok

#include "ui/categorybox.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyledItemDelegate>
#include <algorithm>

#include "ui/translate.h"

namespace quintok {

namespace {

// Where typed stands in name: at its start, or else at the start of a word
// inside it ("k" and "kind" in "3 OF A KIND", "house" in "FULL HOUSE"),
// ignoring case, and accents unless exactLetters ("carre" in "CARRÉ"); -1
// when it stands at neither. The names offered are written with precomposed
// letters, so a place in the folded name is the same place in the name.
qsizetype MatchInName(const QString& typed, const QString& name, bool exactLetters)
{
    const auto fold = [exactLetters](const QString& text) {
        return exactLetters ? text.toCaseFolded() : Folded(text);
    };
    const QString folded = fold(name);
    const QString wanted = fold(typed);
    if (folded.startsWith(wanted))
        return 0;
    for (qsizetype at = folded.indexOf(QLatin1Char(' ')); at >= 0;
         at = folded.indexOf(QLatin1Char(' '), at + 1)) {
        if (QStringView(folded).mid(at + 1).startsWith(wanted))
            return at + 1;
    }
    return -1;
}

// Where an entry keeps the score shown beside its name; the category
// itself is its user data.
constexpr int ScoreRole = Qt::UserRole + 1;

// Draws a list entry with its score, when it has one, at the right.
class ScoreDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        const QString score = index.data(ScoreRole).toString();
        if (score.isEmpty()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem item(option);
        initStyleOption(&item, index);
        const QStyle* style = item.widget != nullptr ? item.widget->style() : QApplication::style();
        QRect room = style->subElementRect(QStyle::SE_ItemViewItemText, &item, item.widget)
                         .adjusted(TextMargin, 0, -TextMargin, 0);
        const QString name = item.text;
        // The background, the selection and the focus as for any entry.
        item.text.clear();
        style->drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);
        const QPalette::ColorGroup group =
            !(item.state & QStyle::State_Enabled) ? QPalette::Disabled
            : (item.state & QStyle::State_Active) ? QPalette::Active
                                                  : QPalette::Inactive;
        painter->save();
        painter->setFont(item.font);
        painter->setPen(item.palette.color(group, item.state & QStyle::State_Selected
                                                      ? QPalette::HighlightedText
                                                      : QPalette::Text));
        painter->drawText(room, Qt::AlignRight | Qt::AlignVCenter, score);
        room.setRight(room.right() - item.fontMetrics.horizontalAdvance(score) - ScoreGap);
        painter->drawText(room, Qt::AlignLeft | Qt::AlignVCenter,
                          item.fontMetrics.elidedText(name, Qt::ElideRight, room.width()));
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        const QString score = index.data(ScoreRole).toString();
        if (!score.isEmpty())
            size.rwidth() += ScoreGap + option.fontMetrics.horizontalAdvance(score);
        return size;
    }

private:
    static constexpr int TextMargin = 2;
    static constexpr int ScoreGap = 12;
};

}  // namespace

CategoryBox::CategoryBox(QWidget* parent) : QComboBox(parent)
{
    setItemDelegate(new ScoreDelegate(this));
    setEditable(true);
    // What is typed is completed from the open categories as it is typed;
    // Enter adds nothing to the list.
    setCompleter(nullptr);
    setInsertPolicy(QComboBox::NoInsert);
    lineEdit()->installEventFilter(this);
    connect(lineEdit(), &QLineEdit::textEdited, this, &CategoryBox::CompleteCategory);
}

// Completes what is typed to an open category as the card spells it: the
// first one that begins with it, or else the first with a word that begins
// with it, so that the two categories whose names begin with a digit (which
// outside the box holds a die) are found by a letter: "k" offers 3 OF A
// KIND, and Down, as in any combo box, the next open one, 4 OF A KIND. The
// offered name becomes the list's current entry, and the part after what
// was typed is selected, so that typing on replaces it. A name with the
// letters as typed comes before one found only with its accents set aside:
// "fu" offers FULL HOUSE before FÜNFER. Qt's own completer
// keeps the letters typed in their case ("cHANCE"), which a screen reader
// spells out, and completes only from the start; a deletion is left as it is.
//
// typed_ keeps the letters as the player typed them: a text that completes
// nothing more is shown as typed, not in the case of a completion that was
// offered on the way. kept_ is the text in front of the selection, which
// typing on extends.
void CategoryBox::CompleteCategory(const QString& text)
{
    QLineEdit* edit = lineEdit();
    const bool typedOn = text.size() > kept_.size() && !kept_.isEmpty() &&
                         Folded(text).startsWith(Folded(kept_));
    // A deletion of the offered part leaves the letters as they were typed.
    if (deleting_ && text == kept_ && text != typed_ && Folded(text) == Folded(typed_)) {
        edit->setText(typed_);
        kept_ = typed_;
        return;
    }
    typed_ = typedOn ? typed_ + text.mid(kept_.size()) : text;
    kept_ = text;
    if (deleting_ || text.isEmpty() || edit->cursorPosition() != text.size())
        return;
    int found = -1;
    qsizetype at = -1;
    for (const bool inside : {false, true}) {
        for (const bool exactLetters : {true, false}) {
            for (int i = 0; i < count() && found < 0; ++i) {
                const qsizetype match = MatchInName(typed_, itemText(i), exactLetters);
                if (match == 0 || (inside && match > 0)) {
                    found = i;
                    at = match;
                }
            }
        }
    }
    if (found < 0) {
        if (text != typed_)
            edit->setText(typed_);
        kept_ = typed_;
        if (typingAway_)
            emit NothingOffered(typed_);
        return;
    }
    const QString name = itemText(found);
    const bool changed = currentIndex() != found;
    setCurrentIndex(found);
    if (edit->text() != name)
        edit->setText(name);
    kept_ = name.left(at + typed_.size());
    if (!typingAway_)
        edit->setSelection(static_cast<int>(name.size()),
                           -static_cast<int>(name.size() - kept_.size()));
    // A category offered anew, or the first letter's, is said with what the
    // dice would score there.
    if (changed || typed_.size() == 1)
        emit Offered(found);
}

void CategoryBox::TypeLetter(const QString& letter, bool anew)
{
    QLineEdit* edit = lineEdit();
    if (anew) {
        typed_.clear();
        kept_.clear();
    }
    deleting_ = false;
    const QString text = kept_ + letter;
    typingAway_ = true;
    edit->setText(text);
    CompleteCategory(text);
    typingAway_ = false;
}

QString CategoryBox::TakeBackLetter()
{
    const QString left = typed_.left(typed_.size() - 1);
    lineEdit()->setText(left);
    typed_ = kept_ = left;
    return left;
}

void CategoryBox::ShowScores(const std::vector<CategoryScore>& scores)
{
    for (int i = 0; i < count(); ++i) {
        const auto category = static_cast<Category>(itemData(i).toInt());
        const auto found = std::find_if(scores.begin(), scores.end(),
                                        [category](const CategoryScore& entry) {
                                            return entry.Which == category;
                                        });
        const QString score = found != scores.end() ? QString::number(found->Score) : QString();
        setItemData(i, score.isEmpty() ? QVariant() : QVariant(score), ScoreRole);
        // A screen reader reads the entry with its score, as the list shows it.
        const QString read = itemText(i) + QStringLiteral(", ") + score;
        setItemData(i, score.isEmpty() ? QVariant() : QVariant(read), Qt::AccessibleTextRole);
    }
}

QString CategoryBox::ScoreShown(int item) const { return itemData(item, ScoreRole).toString(); }

// Notes whether the key about to change the text deletes, which completes
// nothing.
bool CategoryBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lineEdit() && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        deleting_ = key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete;
    }
    return QComboBox::eventFilter(watched, event);
}

}  // namespace quintok

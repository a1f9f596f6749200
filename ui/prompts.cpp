#include "ui/prompts.h"

#include <QApplication>
#include <QColorDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

#include "ui/look.h"

namespace quintok {

namespace {

// A message box without an icon under the program's title; Enter answers
// with the default button.
QMessageBox::StandardButton AskWithButtons(const QString& text, QMessageBox::StandardButtons buttons,
                                           QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(QMessageBox::NoIcon, ProgramTitle, text, buttons, QApplication::activeWindow());
    box.setDefaultButton(defaultButton);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

}  // namespace

void TellFileProblems(const Prompts& prompts, const std::vector<FileProblem>& problems)
{
    if (!prompts.ShowMessage)
        return;
    for (const FileProblem& problem : problems)
        prompts.ShowMessage(FileProblemMessage(problem));
}

Prompts DialogPrompts()
{
    Prompts prompts;
    prompts.AskText = [](const QString& prompt, const QString& title, const QString& defaultText) {
        // The prompt texts break their lines with CR LF; a label wants LF.
        QString label = prompt;
        label.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        QInputDialog dialog(QApplication::activeWindow());
        dialog.setWindowTitle(title);
        dialog.setLabelText(label);
        dialog.setInputMode(QInputDialog::TextInput);
        dialog.setTextValue(defaultText);
        // The box takes no more characters than a name keeps.
        if (auto* edit = dialog.findChild<QLineEdit*>())
            edit->setMaxLength(NameLength);
        // The prompt is the label of the text field, which a screen reader
        // reads as the field takes the focus; told as the box's description
        // too, it was heard twice.
        return dialog.exec() == QDialog::Accepted ? dialog.textValue() : QString();
    };
    prompts.AskYesNo = [](const QString& question) {
        // The question erases the top ten on Yes: a hasty Enter keeps it.
        return AskWithButtons(question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
               QMessageBox::Yes;
    };
    prompts.ShowMessage = [](const QString& text) {
        AskWithButtons(text, QMessageBox::Ok, QMessageBox::Ok);
    };
    prompts.PickColor = [](Color current) -> std::optional<Color> {
        const QColor chosen = QColorDialog::getColor(ToQColor(current), QApplication::activeWindow());
        if (!chosen.isValid())
            return std::nullopt;
        return FromQColor(chosen);
    };
    prompts.RunModal = [](QDialog& dialog) { dialog.exec(); };
    return prompts;
}

}  // namespace quintok

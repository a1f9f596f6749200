#include "ui/prompts.h"

#include <QApplication>
#include <QColorDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

#include "storage/highscores.h"
#include "storage/platform.h"
#include "ui/look.h"
#include "ui/storagewords.h"
#include "ui/translate.h"

namespace quintok {

namespace {

// A message box without an icon under the program's title; Enter answers
// with the default button. The text comes in the language shown.
QMessageBox::StandardButton AskWithButtons(const QString& text, QMessageBox::StandardButtons buttons,
                                           QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(QMessageBox::NoIcon, Translated(ProgramTitle), text, buttons,
                    QApplication::activeWindow());
    box.setDefaultButton(defaultButton);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

const QString NamePromptName = QStringLiteral("namePrompt");

std::function<void(int)> SessionEnd;

void SessionSignalArrived(int signal)
{
    const std::function<void(int)> end = SessionEnd;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QInputDialog*>(widget);
        if (box == nullptr || box->objectName() != NamePromptName || !box->isVisible())
            continue;
        if (box->textValue().isEmpty())
            box->setTextValue(NamePromptDefault);
        box->accept();
        // Queued: the prompt's own loop ends first and the entry is saved
        // before the event loop turns again.
        QMetaObject::invokeMethod(
            qApp, [end, signal] { end(signal); }, Qt::QueuedConnection);
        return;
    }
    end(signal);
}

}  // namespace

void EndWithTheSession(std::function<void(int signal)> end)
{
    SessionEnd = end ? std::move(end) : [](int signal) { platform::EndAsBy(signal); };
    platform::WhenTheSessionEnds(SessionSignalArrived);
}

void TellFileProblems(const Prompts& prompts, const std::vector<FileProblem>& problems)
{
    if (!prompts.ShowMessage)
        return;
    for (const FileProblem& problem : problems)
        prompts.ShowMessage(FileProblemText(problem));
}

Prompts DialogPrompts()
{
    Prompts prompts;
    prompts.AskTextDescribed = [](const QString& prompt, const QString& title,
                                  const QString& defaultText, const QString& description) {
        // The prompt texts break their lines with CR LF; a label wants LF.
        QString label = prompt;
        label.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        QInputDialog dialog(QApplication::activeWindow());
        dialog.setObjectName(NamePromptName);
        dialog.setWindowTitle(title);
        dialog.setLabelText(label);
        dialog.setInputMode(QInputDialog::TextInput);
        dialog.setTextValue(defaultText);
        // The box takes no more characters than a name keeps.
        if (auto* edit = dialog.findChild<QLineEdit*>())
            edit->setMaxLength(NameLength);
        // The prompt is the label of the text field, which a screen reader
        // reads as the field takes the focus; told as the box's description
        // too, it was heard twice. The description says what led to the
        // prompt, read as the box opens, before the prompt.
        dialog.setAccessibleDescription(description);
        return dialog.exec() == QDialog::Accepted ? dialog.textValue() : QString();
    };
    prompts.AskText = [ask = prompts.AskTextDescribed](const QString& prompt, const QString& title,
                                                       const QString& defaultText) {
        return ask(prompt, title, defaultText, QString());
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
    prompts.AskRetry = [](const FileProblem& held) {
        return AskWithButtons(LockRetryQuestion(held), QMessageBox::Retry | QMessageBox::Cancel,
                              QMessageBox::Retry) == QMessageBox::Retry;
    };
    return prompts;
}

}  // namespace quintok

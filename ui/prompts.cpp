#include "ui/prompts.h"

#include <QApplication>
#include <QColorDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QValidator>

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

// Refuses an edit that would make the name longer than a name keeps.
class NameLengthValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override
    {
        return NameCharacters(input) <= NameLength ? Acceptable : Invalid;
    }
};

const QString NamePromptName = QStringLiteral("namePrompt");
const QString RetryBoxName = QStringLiteral("lockRetryBox");

std::function<void(int)> SessionEnd;
// Set once the session's end has arrived while a name or a save was pending:
// from then on a held lock is answered KeepForLater, without a box.
bool SessionEnding = false;

void SessionSignalArrived(int signal)
{
    const std::function<void(int)> end = SessionEnd;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (!widget->isVisible())
            continue;
        if (auto* box = qobject_cast<QInputDialog*>(widget);
            box != nullptr && box->objectName() == NamePromptName) {
            if (box->textValue().isEmpty())
                box->setTextValue(NamePromptDefault);
            box->accept();
        } else if (auto* retry = qobject_cast<QMessageBox*>(widget);
                   retry != nullptr && retry->objectName() == RetryBoxName) {
            retry->done(QMessageBox::Retry);
        } else {
            continue;
        }
        // Queued: the box's own loop ends first and the entry is saved, or
        // kept for the next start, before the event loop turns again.
        SessionEnding = true;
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
    SessionEnding = false;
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
        // The box takes no more characters than a name keeps, counted as
        // storage counts them (code points), not as UTF-16 units: an emoji
        // is one character.
        if (auto* edit = dialog.findChild<QLineEdit*>())
            edit->setValidator(new NameLengthValidator(edit));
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
    prompts.AskYesNoDefaultYes = [](const QString& question) {
        return AskWithButtons(question, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) ==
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
        // As the session ends no box opens: its loop would let the end run
        // before the entry is kept.
        if (SessionEnding)
            return RetryAnswer::KeepForLater;
        QMessageBox box(QMessageBox::NoIcon, Translated(ProgramTitle), LockRetryQuestion(held),
                        QMessageBox::Retry | QMessageBox::Cancel, QApplication::activeWindow());
        box.setObjectName(RetryBoxName);
        box.setDefaultButton(QMessageBox::Retry);
        const int button = box.exec();
        if (SessionEnding)
            return RetryAnswer::KeepForLater;
        return button == QMessageBox::Retry ? RetryAnswer::Retry : RetryAnswer::Cancel;
    };
    return prompts;
}

}  // namespace quintok

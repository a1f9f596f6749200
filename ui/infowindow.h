#pragma once
// The information and options window: rules, values, credits, top ten and
// the options editor, one view per opening.

#include <QDialog>
#include <QWidget>
#include <array>

#include "ui/programstate.h"

class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace quintok {

class Announcer;
class ColorBox;
class LineByLineLabel;
class TopTenLabel;
class PictureBox;

// Built afresh for every opening in the view state.InfoMode names; the
// options it edits are the pending settings in state.Options, and only its
// Close button writes them to the settings file.
class InfoWindow : public QDialog {
    Q_OBJECT
public:
    explicit InfoWindow(ProgramState& state, QWidget* owner = nullptr);

    // Resets the window to its neutral state before a view is built.
    void ClearForm();
    // Colours the labels and option buttons with the active settings.
    void LoadColorScheme();
    void LoadRules();
    void LoadValues();
    void LoadInfo();
    void LoadScores();
    void LoadOptions();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    void SetFocusOrder();
    void LoadText(InfoModeValue mode);
    void ShowView(const QString& title, const QString& heading, QWidget* part);
    void CloseClicked();
    void ClearScoresClicked();
    void DefaultsClicked();
    void ColorClicked(int index);
    void PlayersChanged(int value);
    void ShowPendingColors();
    void ShowListing();
    void DescribeView();
    Color& PendingColor(int index);

    ProgramState& state_;
    QString appPath_;

    QLabel* lblTitle_ = nullptr;
    TopTenLabel* lblText_ = nullptr;
    QFrame* fraAbout_ = nullptr;
    QFrame* fraOptions_ = nullptr;
    QPushButton* cmdClearScores_ = nullptr;
    QPushButton* cmdClose_ = nullptr;

    PictureBox* Image1_ = nullptr;
    QLabel* lblVersion_ = nullptr;
    QLabel* lblVersion2_ = nullptr;

    QRadioButton* optHoldChecks_ = nullptr;
    QRadioButton* optHoldButtons_ = nullptr;
    QScrollBar* HScroll1_ = nullptr;
    QLabel* lblPlayers_ = nullptr;
    std::array<ColorBox*, 3> picColor_{};
    QPushButton* cmdDefaults_ = nullptr;
    Announcer* announcer_ = nullptr;  // tells screen readers what a button did
};

// Opens the information window modally in the view state.InfoMode and returns
// when it has closed.
void OpenInfoWindow(ProgramState& state, QWidget* owner);

}  // namespace quintok

// The About box (form AboutBox): the program's name, version, notices and a
// picture of the Moon whose double-click reveals the web and e-mail
// addresses. Each opening is a new box with the designed texts.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace dialogs {
class BevelPanel;
class DoubleClickLabel;
}  // namespace dialogs

class TAboutBox : public QDialog {
    Q_OBJECT
  public:
    explicit TAboutBox(QWidget* parent = nullptr);
    ~TAboutBox() override;

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void FormShow();
    void ProgramIconDblClick();

    dialogs::BevelPanel* Panel1_ = nullptr;
    dialogs::DoubleClickLabel* ProgramIcon_ = nullptr;
    QLabel* ProductName_ = nullptr;
    QLabel* Version_ = nullptr;
    QLabel* lblRights_ = nullptr;
    QLabel* lblEmail_ = nullptr;
    QLabel* Copyright_ = nullptr;
    QLabel* Comments_ = nullptr;
    QPushButton* OKButton_ = nullptr;
};

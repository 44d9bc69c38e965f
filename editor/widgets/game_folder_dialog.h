#pragma once
// The picker of where the game is: a folder chosen with the accept button is taken as it is, not entered, and a
// file name (offered: the key file's) in the folder shown is taken whether or not the file exists yet.

#include <QFileDialog>

namespace keycard {

class GameFolderDialog : public QFileDialog {
    Q_OBJECT
public:
    GameFolderDialog(QWidget* parent, const QString& startDirectory, const QString& offeredName);
    // The folder or file chosen; empty before.
    const QString& chosen() const { return chosen_; }

public slots:
    void accept() override;

private:
    QString chosen_;
};

}  // namespace keycard

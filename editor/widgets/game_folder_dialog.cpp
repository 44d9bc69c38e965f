#include "editor/widgets/game_folder_dialog.h"

#include <QFileInfo>

namespace keycard {

GameFolderDialog::GameFolderDialog(QWidget* parent, const QString& startDirectory, const QString& offeredName)
    : QFileDialog(parent, tr("选择游戏目录或其中的热键文件")) {
    // The widget dialog: a native one would neither take a folder nor a name of no file.
    setOption(QFileDialog::DontUseNativeDialog);
    setAcceptMode(QFileDialog::AcceptOpen);
    setFileMode(QFileDialog::AnyFile);
    setDirectory(startDirectory);
    selectFile(offeredName);
    setLabelText(QFileDialog::FileName, tr("目录或文件："));
}

void GameFolderDialog::accept() {
    const QStringList files = selectedFiles();
    if (files.isEmpty()) return;
    chosen_ = files.constFirst();
    if (QFileInfo(chosen_).isDir()) {
        QDialog::accept();
        return;
    }
    QFileDialog::accept();
}

}  // namespace keycard

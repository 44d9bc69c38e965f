/*
 * Takes the key file's lock while a wait cursor shows. When another writer held the lock, the
 * problem text becomes a translated message naming that writer, with its program and pid if the
 * pid is positive.
 */
#include "app/key_file_lock.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>

namespace keycard {

std::optional<FileLock> LockKeyFileForWindow(const std::string& path, std::string& problem) {
    std::optional<LockHolder> holder;
    // Another writer may keep the window waiting for a few seconds.
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    std::optional<FileLock> lock = FileLock::Take(path, problem, &holder);
    QGuiApplication::restoreOverrideCursor();
    // A taken lock, or a failure with no holder known, is returned as FileLock::Take left it,
    // problem text included.
    if (lock || !holder) return lock;
    const QString text =
        holder->pid > 0
            ? QCoreApplication::translate("keycard::TForm1", "%1（进程 %2）正在保存这个文件，请等它完成后再试。")
                  .arg(QString::fromStdString(holder->program), QString::number(holder->pid))
            : QCoreApplication::translate("keycard::TForm1", "另一个程序正在保存这个文件，请等它完成后再试。");
    problem = text.toStdString();
    return std::nullopt;
}

}  // namespace keycard

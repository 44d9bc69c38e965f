#pragma once
// The list of a key file's earlier versions to restore: one row each, with its time, size and how many commands
// differ from the file now. A double-click or the restore button closes it with the row chosen.

#include <QDialog>
#include <optional>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace keycard {

class RestorePointDialog : public QDialog {
    Q_OBJECT
public:
    explicit RestorePointDialog(QWidget* parent = nullptr);
    void setText(const QString& text);
    void addRow(const QString& version, const QString& time, const QString& size, const QString& differing);
    QTreeWidget* list() const { return list_; }
    // The row chosen, nothing before.
    std::optional<int> chosenRow() const { return chosen_; }

private:
    void choose();

    QLabel* text_;
    QTreeWidget* list_;
    QPushButton* restore_;
    std::optional<int> chosen_;
};

}  // namespace keycard

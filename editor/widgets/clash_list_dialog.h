#pragma once
// The clash list of every card: one row per clash, its card and two buttons with their pictures; a double-click
// on a row closes the list with that row chosen.

#include <QDialog>
#include <optional>

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

namespace keycard {

class ClashListDialog : public QDialog {
    Q_OBJECT
public:
    explicit ClashListDialog(QWidget* parent = nullptr);
    void addRow(const QString& card, const QPixmap& higherPicture, const QString& higher, const QPixmap& lowerPicture,
                const QString& lower);
    void setSummary(const QString& summary);
    QTreeWidget* list() const { return list_; }
    // The row double-clicked, nothing before.
    std::optional<int> chosenRow() const { return chosen_; }

private:
    void choose(QTreeWidgetItem* item);

    QTreeWidget* list_;
    QLabel* summary_;
    std::optional<int> chosen_;
};

}  // namespace keycard

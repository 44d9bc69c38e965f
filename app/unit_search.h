#pragma once
// The search field above the unit tree and what it finds. The names' pinyin is read once, off the window's thread,
// when the field is first used: ICU's transliteration takes a moment to build, which the start does not pay.

#include <QObject>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "catalog/language.h"
#include "editor/node_search.h"
#include "editor/unit_tree.h"

class QLineEdit;
class QWidget;

namespace keycard {

class UnitSearch : public QObject {
    Q_OBJECT
public:
    // Places the field, named edSearch, in the window's client area above the tree.
    explicit UnitSearch(QWidget* clientArea);
    ~UnitSearch() override;

    QLineEdit* field() const { return field_; }

    // What the tree lists: every node in the order of sortMode while the field is empty, else the nodes found,
    // one level, those found by their own name first.
    std::vector<UnitTreeItem> TreeItems(int sortMode, Language language);
    // The button found on node's card, to select when the node is opened; -1 for none.
    int ButtonOf(int node) const;

    // Puts the keyboard in the field with its text selected.
    void Focus();
    // Tab reaches the field just before widget (the tree).
    void StandBefore(QWidget* widget);

signals:
    void edited();
    // Enter: open the first node found.
    void accepted();
    // Esc: the field has been emptied.
    void escaped();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Starts reading the names unless that has begun.
    void Prepare();

    QLineEdit* field_;
    std::shared_future<std::shared_ptr<const NodeSearch>> search_;
    std::vector<SearchHit> hits_;
};

}  // namespace keycard

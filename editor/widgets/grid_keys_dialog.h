#pragma once
// Twelve key fields laid out as the command card (four columns, three rows) for a grid of the user's own.

#include <QDialog>
#include <array>

#include "catalog/unit_catalog.h"

class QLabel;

namespace keycard {

class HotkeyField;

class GridKeysDialog : public QDialog {
    Q_OBJECT
public:
    // Starts on the QWERTY grid.
    explicit GridKeysDialog(QWidget* parent = nullptr);
    // The twelve keys row by row, a field without a key as a space.
    QString keys() const;
    HotkeyField* field(int slot) const { return fields_[slot]; }
    // The reason the keys were refused, empty while none was.
    QString problem() const;

public slots:
    // Closes the dialog only for twelve different keys; otherwise says why beneath the fields.
    void accept() override;

private:
    std::array<HotkeyField*, kCardSlots> fields_{};
    QLabel* problem_;
};

}  // namespace keycard

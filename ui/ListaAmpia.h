#pragma once

#include <QComboBox>

namespace zepa {

// A drop-down list whose open list is as wide as its longest item, within the
// screen: the closed list may have to cut a long description ("Flangia
// dell'aspirazione del compressore K-101"), the open one shows it whole, so
// that similar entries can be told apart before one is picked.
class ListaAmpia : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;

    void showPopup() override;

private:
    // Width of the widest item as the open list draws it.
    int larghezzaVoci() const;
};

}  // namespace zepa

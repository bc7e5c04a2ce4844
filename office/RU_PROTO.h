#pragma once

#include "office/ProtocoloEntrega.h"
#include "platform/ui/Form.h"

#include <array>

class Dataset;
class QLineEdit;
class QPushButton;

namespace kx::ui {
class DataGrid;
class MaskedEdit;
} // namespace kx::ui

namespace kx::office {

// The month's protocol: the slips the office hands a client company, the
// amounts and due dates of nine of them from the company's month row.
class TRF_PROTO : public kx::ui::Form
{
    Q_OBJECT
public:
    explicit TRF_PROTO(QWidget *parent = nullptr);
    ~TRF_PROTO() override;

    Dataset *IBQuery1 = nullptr;
    kx::ui::DataGrid *DBGrid1 = nullptr;
    std::array<QLineEdit *, 12> edtDesc{}, edtValor{};
    std::array<kx::ui::MaskedEdit *, 12> edtRef{}, edtVenc{};
    QLineEdit *edtObs = nullptr, *edtQvias = nullptr;
    QPushButton *BitBtn1 = nullptr, *btnVis = nullptr, *BtSair = nullptr;

    QDate referencia; // first day of the reference month

    void FormShow();
    void AbreArquivo();
    void BitBtn1Click();
    void btnVisClick();
    Protocolo protocolo() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool m_mostrado = false;
};

void registraProtocolo();

} // namespace kx::office

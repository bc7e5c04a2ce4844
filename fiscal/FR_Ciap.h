#pragma once

#include "fiscal/FR_LivrosFiscais.h"
#include "fiscal/LivrosCiap.h"
#include "fiscal/PedidoUsoSistema.h"

// The CIAP books of the working company over the months of the period typed.
class FormLivroCiap : public FormLivroFiscal
{
    Q_OBJECT
public:
    FormLivroCiap(const QString &nome, const QString &titulo, QWidget *parent = nullptr);

protected:
    // The assets and the months of the period with their exits.
    kx::fiscal::DadosCiap dadosCiap(const kx::fiscal::CabecalhoLivro &c) const;
};

// "CIAP - Modelo C": the assets bought before 2001.
class TFR_Ciap_ModC : public FormLivroCiap
{
    Q_OBJECT
public:
    explicit TFR_Ciap_ModC(QWidget *parent = nullptr);

protected:
    void escreve(kx::print::TextPrintJob &job, const kx::fiscal::CabecalhoLivro &c) override;
};

// "CIAP - Modelo D".
class TFR_Ciap_ModD : public FormLivroCiap
{
    Q_OBJECT
public:
    explicit TFR_Ciap_ModD(QWidget *parent = nullptr);

protected:
    void escreve(kx::print::TextPrintJob &job, const kx::fiscal::CabecalhoLivro &c) override;
};

// "Lista dos Bens Cadastrados - CIAP".
class TFR_LisBensCiap : public FormLivroCiap
{
    Q_OBJECT
public:
    explicit TFR_LisBensCiap(QWidget *parent = nullptr);

protected:
    void escreve(kx::print::TextPrintJob &job, const kx::fiscal::CabecalhoLivro &c) override;
};

// "Resumo Mensal dos Créditos - CIAP": the period is preset to the whole year.
class TFR_ResMesCiap : public FormLivroCiap
{
    Q_OBJECT
public:
    explicit TFR_ResMesCiap(QWidget *parent = nullptr);

protected:
    void escreve(kx::print::TextPrintJob &job, const kx::fiscal::CabecalhoLivro &c) override;
};

// "Modelo de Pedido de Uso de Sistema Eletrônico - PED": the draft to the
// preview or to a PDF.
class TFR_PedUsoSE : public kx::ui::Form
{
    Q_OBJECT
public:
    explicit TFR_PedUsoSE(QWidget *parent = nullptr);

    QPushButton *btnVisualizar = nullptr, *btnPdf = nullptr, *btnFechar = nullptr;

    kx::fiscal::DadosPedidoUso dados() const;
    void btnVisualizarClick();
    void btnPdfClick();
};

namespace kx::fiscal {
void registraLivrosCiap();
} // namespace kx::fiscal

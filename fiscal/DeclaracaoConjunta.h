#pragma once

#include <QDate>
#include <QString>

#include <vector>

class QWidget;
class TDM;

namespace kx::print {
class TextPrintJob;
}

// "Declaração Conjunta": the company and the office that keeps its books on
// this system declare that the system has no parallel control mechanism.
namespace kx::fiscal {

struct Endereco
{
    QString logradouro, numero, complemento, bairro, cidade, estado, cep, telefones;
};

struct SocioDeclarante
{
    QString nome, cpf, identidade;
};

struct DadosDeclaracao
{
    QString razaoSocial, cnpj, inscricaoEstadual;
    Endereco endereco;
    std::vector<SocioDeclarante> socios; // those who sign for the company
    // The office, which runs the system for its client.
    QString escritorio, cnpjEscritorio, responsavelEscritorio;
    Endereco enderecoEscritorio;
    QDate data;
};

inline constexpr int ViasDeclaracao = 3;

QString semSocioQueAssina();

// The working company, its partners marked to sign and the office.
DadosDeclaracao dadosDeclaracao(TDM &dm, int empresa, const QDate &data);

// One page per copy, 88 lines by 96 columns, eight lines per inch. Opens the job.
void escreveDeclaracaoConjunta(kx::print::TextPrintJob &job, const DadosDeclaracao &d);

// The menu item: warns and prints nothing without a signing partner;
// otherwise the preview, the pages saved to `DeclaracaoConjunta.pdf` in the
// program folder and the e-mail form with that file attached.
void imprimeDeclaracaoConjunta(QWidget *parent);

} // namespace kx::fiscal

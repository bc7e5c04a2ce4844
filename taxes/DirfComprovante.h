#pragma once

#include "taxes/DirfBeneficiarios.h"
#include "taxes/DirfClassificador.h"

#include <QString>

#include <array>
#include <stdexcept>
#include <vector>

namespace kx::print {
class TextPrintJob;
}

// The yearly statement of income paid and tax withheld that each
// beneficiary receives, laid out as fixed-width text from one declared table.
namespace kx::taxes::dirf {

struct FontePagadora
{
    QString cpfCnpj, telefones, razaoSocial, endereco, numero, complemento, bairro, cidade, estado;
};

struct DadosComprovante
{
    QString ano; // the base year as typed
    FontePagadora fonte;
    QString cpf;
    QString nome;
    Rendimento rendimento = Rendimento::Ambos;
    std::array<QString, NumCaixas> caixas; // 03.01 to 06.06 as the boxes show them
    QString descricao0407;
    QString complementares;
    QString responsavel;
    QString emissao; // dd/mm/yyyy
};

// A line of the statement: its place counted from the statement's first
// line, its text and the box whose value follows it (-1 for none).
struct LinhaComprovante
{
    int linha;
    const char *texto;
    int caixa = -1;
};
const std::vector<LinhaComprovante> &leiauteComprovante();

// A box that holds no number: the statement is not printed.
class CaixaInvalida : public std::runtime_error
{
public:
    explicit CaixaInvalida(const QString &caixa);
    QString caixa() const { return m_caixa; }
    QString mensagem() const;

private:
    QString m_caixa;
};

// A box's value in its 15 characters; CaixaInvalida naming the box (as
// "03.01") when its text is no number.
QString campoValor(const QString &texto, int caixa);
QString nomeCaixa(int caixa);

// The cut line between the copies of a statement, printed without margin.
QString linhaCorte();

constexpr int MargemComprovante = 15;
// The line of the signature, counted as the table counts.
constexpr int LinhaAssinatura = 58;

// Prints one statement whose first line is the one after `linha`, the line
// counter of the page; every box is checked before anything is printed.
void imprimeComprovante(kx::print::TextPrintJob &job, int linha, const DadosComprovante &d);

} // namespace kx::taxes::dirf

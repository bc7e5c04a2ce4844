#pragma once

#include <QString>

namespace kx::report {
class ReportDocument;
}

namespace kx::taxes {

struct EntidadeGrcs
{
    QString nomEnt, codEnt, rua, numero, complemento, cnpjEnt, bairro, cep, cidade, estado;
};

struct ContribuinteGrcs
{
    QString razaoSocial, cpfCnpj, endereco, numero, complemento, cep, bairro, cidade, estado, ativi;
};

// What the slip shows, as the form's fields show it.
struct GuiaGrcs
{
    QString vencimento; // dd/mm/yyyy
    QString exercicio;  // the period's year
    QString dataDocumento;
    int categoria = -1; // 0 employer, 1 and 2 employees, 3 liberal professional, 4 self-employed
    EntidadeGrcs entidade;
    ContribuinteGrcs contribuinte;
    QString capitalEmpresa, capitalEstabelecimento, empregadosContribuintes, remuneracaoContribuintes,
        totalEmpregados;
    QString valorDocumento, desconto, deducoes, multa, acrescimos, valorCobrado;
};

// The payer's two address lines of the bank block.
QString enderecoSacado1(const ContribuinteGrcs &c);
QString enderecoSacado2(const ContribuinteGrcs &c);

// The urban union contribution slip on a new A4 page: the union's and the
// contributor's blocks, the reference data and values, the receipt strip and
// the bank block. It carries no bar code: it is paid through the bank's own.
void escreveGuiaGrcs(kx::report::ReportDocument &doc, const GuiaGrcs &guia);

} // namespace kx::taxes

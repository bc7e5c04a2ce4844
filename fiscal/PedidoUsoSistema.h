#pragma once

#include <QDate>
#include <QString>

namespace kx::report {
class ReportDocument;
}

// The draft of the request to keep the fiscal books and issue the documents
// by computer (Convênio ICMS 57/95): one A4 page for the company to check
// before it files the request on the state's site.
namespace kx::fiscal {

struct DadosPedidoUso
{
    QString razaoSocial, cnpj, inscricaoEstadual;
    QString endereco, numero, bairro, cidade, estado, cep;
    QString escritorio; // the office that runs the system
    bool ipi = false, ciap = false;
    QDate data;
};

void montaPedidoUso(kx::report::ReportDocument &doc, const DadosPedidoUso &d);

} // namespace kx::fiscal

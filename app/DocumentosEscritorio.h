#pragma once

#include <QDate>
#include <QList>
#include <QString>

class TDM;

namespace kx::print {
class TextPrintJob;
} // namespace kx::print

// The office's own documents that the main window prints from its reports
// menu: two blank forms, three letters for the working company and the
// month's checklist of services. Each writes its lines on a text job of
// 88 lines of 96 columns; the letters break to a new page rather than run
// past the last line.
namespace kx::app {

struct Escritorio
{
    QString razaoSocial, telefones;
    QString contador, qualificacao, numCrc, estadoCrc, cpfCnpjContador;
    QString endereco, numero, complemento, bairro, cidade, estado;
};

struct EmpresaCarta
{
    int codigo = 0;
    QString razaoSocial;
    QString natureza; // the legal nature's description, "empresa" when unknown
    QString cpfCnpj, inscricaoEstadual, inscricaoMunicipal;
    QString endereco, numero, complemento, bairro, cidade, estado;
};

// As stored: the signature blocks print these untrimmed.
struct SocioCarta
{
    QString nome, cargo, cpf, ci;
    bool assina = false;
};

// A company of the control sheet.
struct EmpresaControle
{
    QString razaoSocial;
    bool temEmpregados = false; // employees of the month (category below 700)
    QString micms, mmepes, miss, temps;
};

namespace documentos {

// 88 lines of 96 columns at 8 lines and 12 characters per inch, accents folded.
void preparaPagina(kx::print::TextPrintJob &job);

void aberturaFirma(kx::print::TextPrintJob &job, const Escritorio &escritorio);
void admissaoEmpregados(kx::print::TextPrintJob &job);
void requerimentoGuarda(kx::print::TextPrintJob &job, const Escritorio &escritorio, const EmpresaCarta &empresa,
                        const QList<SocioCarta> &socios, const QDate &data);
void procuracaoGuarda(kx::print::TextPrintJob &job, const Escritorio &escritorio, const EmpresaCarta &empresa,
                      const QList<SocioCarta> &socios, const QDate &data);
void requerimentoAlvara(kx::print::TextPrintJob &job, const EmpresaCarta &empresa, const QList<SocioCarta> &socios,
                        const QDate &data);
// The month of `hoje`, the companies in the order given.
void controleExecucao(kx::print::TextPrintJob &job, const QList<EmpresaControle> &empresas, const QDate &hoje);

// Five lines of 40 characters (four without an identity card).
QStringList blocoAssinatura(const SocioCarta &socio);

} // namespace documentos

// What the documents read from the database, never moving the working
// company: the parameters row, the working company, its partners, and for
// the control sheet every company of the main window's list with whether it
// has employees in the month of `hoje`.
Escritorio leEscritorio(TDM &dm);
EmpresaCarta leEmpresaCarta(TDM &dm);
QList<SocioCarta> leSocios(TDM &dm, int codEmp);
QList<EmpresaControle> leEmpresasControle(TDM &dm, const QDate &hoje);

} // namespace kx::app

#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

#include <optional>

class TDM;

// What the personnel form prepares when it opens, without widgets: the
// competence and FAP shown, the shared rows it completes (service takers,
// lotations, exams, unions and floors, parameters) and the lookups the tabs
// read. Each write is committed at once. Nothing the office entered is
// deleted or overwritten: rows are completed, missing ones created.
namespace kx::payroll {

// The competence shown at opening: the company's last one, or the month of
// the date 12 days before today.
QString competenciaInicial(const QString &diasCulto, const QDate &hoje);

// The company's FAP factor; 1.0 when not positive or empty.
double fatorFap(const QVariant &fap);

// A document in its canonical punctuation when its digits and its length
// disagree (14 digits: CNPJ or CAEPF by the check digits; 11: CPF; 12: CEI);
// nothing when it is already right, empty or of another size.
std::optional<QString> documentoPontuado(const QString &documento);

// The edit mask of such a document, by the same rule; empty for other sizes.
QString mascaraDocumento(const QString &documento);
// The mask of a lotation given the company's own document: a 14-digit one
// takes the CNPJ mask only when punctuated ("/" at the 11th character).
QString mascaraDocumentoEmpresa(const QString &documento);

// "24" for FPAS 868, "01" otherwise.
QString tipoLotacaoPadrao(const QString &fpas);

class PersonnelOpening
{
public:
    PersonnelOpening(TDM &dm, QString tabtxtiPath);

    // Steps in the form's order; executa runs them all but the payroll items.
    void ajustaTomadores();
    void abreConsultas();
    void ajustaExames();
    void ajustaLotacoes();
    void abreUnidadesHorarios();
    void carregaSindicatos();
    void carregaPisos();
    void abreTabelasCodigo();
    void ajustaParametros();

private:
    QVariant empresa() const;
    QString raizCnpj() const;

    TDM &m_dm;
    QString m_arquivo;
};

} // namespace kx::payroll

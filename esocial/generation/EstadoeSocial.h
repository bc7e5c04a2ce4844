#pragma once

#include <QDate>
#include <QString>

#include <optional>

namespace kx::esocial {

// The first and last days of the competence month and of the months around
// it, each also as a month-first text (MM/DD/YYYY) for the queries that
// compare dates as text.
struct DatasCompetencia
{
    QDate DtIniComp, DtFimComp, DtIniAnt, DtFimAnt, DtIniProx, DtFimProx, DtIniProx2, DtFimProx2;
    QString IniCompSQL, FimCompSQL, IniAntSQL, FimAntSQL, IniProxSQL, FimProxSQL, IniProx2SQL, FimProx2SQL;

    // From the personnel form's competence "MM/YYYY"; nothing for a text
    // that is not a month.
    static std::optional<DatasCompetencia> daCompetencia(const QString &cp);
};

// "MM/DD/YYYY".
QString dataMesPrimeiro(const QDate &data);

// The batch group a lot is sent with (index + 1).
enum GrupoLote { glIniciaisTabelas = 0, glNaoPeriodicos = 1, glPeriodicos = 2 };

// What the eSocial form, its run and the event builders share while the
// form is open.
class TEstadoeSocial : public DatasCompetencia
{
public:
    QString EventoAtual;
    QString ChavesSelecionadas;
    QString ChavesPendentes;
    QString ChavesFerias;
    QString ChavesAfastamentos;
    QString RubricasNaoEnviadas;
    QString DataConvencao;
    QString Espacos = QString(74, QLatin1Char(' '));
    QString PastaPrograma;
    QString Competencia; // "MM/YYYY"
    // The personnel form's month of an earlier dismissal whose complementary
    // termination is declared ("MM/YYYY"; blank or "  /    " when none).
    QString MesAnterior;
    // The closing's choices: "Tem Remun?", "Tem Pagto?", "Movimento ?" on
    // "Sem".
    bool TemRemun = false;
    bool TemPagto = false;
    bool SemMovimento = false;
    // What the payroll month's flag becomes once the government accepts the
    // closing ("*") or the reopening (" ") built in this run; empty: nothing.
    QString FolhaNoRecibo;
    int Grupo = glIniciaisTabelas;
    int Operacao = -1; // 0 inclusion, 1 alteration, 2 exclusion, -1 none chosen
    bool DecimoTerceiro = false;
    bool RemoverEmpregador = false; // "Remover Empregador" ticked
    int QtdSucessos = 0;
    int QtdErros = 0;
    QString TemErro = QStringLiteral("N");

    // False, the dates untouched, for a text that is not a month.
    bool defineCompetencia(const QString &cp);

    // What every builder does first: its event becomes the current one, the
    // batch group is set (any group past the last is the last) and the
    // selection is copied for the builder to consume.
    void iniciaConstrutor(const QString &evento, int grupo);

    // The operation as stored with a batch ("0", "1", "2"; empty when none).
    QString operacaoTexto() const { return Operacao < 0 ? QString() : QString::number(Operacao); }
};

} // namespace kx::esocial

#pragma once

#include <QDate>
#include <QList>
#include <QString>

class TDM;

// The termination panel of the personnel form without widgets: the notice
// date, termination date, kind of notice and cause stored on the current
// employee of PS_Folha, and the undoing of a termination or transfer of the
// competence month.
namespace kx::payroll {

// The kind of notice as AVISO stores it: 'I', 'T' or ' '.
enum class TipoAviso { Indenizado, Trabalhado, Descontado };
TipoAviso tipoAvisoDe(const QString &aviso);
QString letraAviso(TipoAviso tipo);

// The termination date a notice gives: the notice date itself, or for a
// worked notice its 30th day, plus the notice days when the parameters say
// the extra days are worked too (O_VARIAVEL.ANO_AVISO 'S').
QDate demissaoPeloAviso(const QDate &aviso, TipoAviso tipo, int diasAviso, bool anoAvisoTrabalhado);

// The proposal of the termination's payment date: diasDepois days after the
// termination, the competence month's last day when that falls in another
// month, a weekend moved back to the Friday.
QDate propostaPagamentoRescisao(const QDate &demissao, int diasDepois, const QDate &fimMes);

// Month and year of a date against the competence month's.
bool noMesDaCompetencia(const QDate &data, const QDate &fimMes);

inline const QString MsgDemissaoAntesAdmissao =
    QStringLiteral("A data de rescisão está menor que a data de admissão\r\nEntre com a data de demissão correta");
inline const QString MsgExclusaoForaDoMes =
    QStringLiteral("Só é permitido excluir rescisão se o mês da rescisão for o mesmo de abertura");
inline const QString PerguntaExclusaoRescisao =
    QStringLiteral("Deseja Realmente Eliminar, pois todos dados da rescisão deste empregado desaparecerá ?");
QString perguntaMesRescisao(const QDate &demissao);

// What a typed termination date is for the competence month.
enum class ChecagemDemissao { Vazia, OutroMes, AntesDaAdmissao, Valida };
ChecagemDemissao checaDemissao(const QDate &demissao, const QDate &admissao, const QDate &fimMes);

// A vacation row whose enjoyment runs over 35 days: the confirmation of a
// termination offers to delete these.
struct FeriasLonga
{
    QDate dfi, dff;
};

// The termination data of the current employee of PS_Folha.
class LancamentoRescisao
{
public:
    explicit LancamentoRescisao(TDM &dm) : m_dm(dm) {}

    // The notice days of the employee for a kind of notice, by the one rule;
    // the years count up to the termination date, or the notice date while
    // the termination date is empty. The cause is the employee's unless one
    // is being chosen.
    int diasAviso(TipoAviso tipo, const QDate &aviso, const QDate &demissao, const QString &causa = {}) const;
    bool anoAvisoTrabalhado() const;

    // Stores the notice: DTAVISO (null for no date), DIAS_AVISO, DEMISSAO as
    // the notice gives it (when there is a notice date) and, when asked,
    // AVISO; commits.
    struct Aviso
    {
        TipoAviso tipo = TipoAviso::Indenizado;
        QDate aviso;
        int dias = 0;
        bool gravaTipo = true;
    };
    void gravaAviso(const Aviso &a);

    // The notice days typed in their edit: DEMISSAO follows the notice date.
    void gravaDiasAviso(TipoAviso tipo, const QDate &aviso, int dias);

    // Stores (or clears, for no date) the termination date.
    void gravaDemissao(const QDate &demissao);

    // The employee's vacation rows of more than 35 days of enjoyment.
    QList<FeriasLonga> feriasLongas() const;
    void excluiFerias(const QList<FeriasLonga> &ferias);

    // The cause chosen and stored; commits.
    void gravaCausa(const QString &codCaf);

    // Undoes the termination or transfer: the employee's notice and
    // termination data cleared and the competence month's lines that the
    // termination or the transfer wrote deleted (type "R", type blank, and
    // the transfer's mark line without a reference); commits. Returns the
    // lines deleted. All or nothing: ErroEntrada with MsgEmpregadoEmUso when
    // another desk holds the employee or one of the lines.
    int excluiRescisao(const QDate &iniMes, const QDate &fimMes);

private:
    TDM &m_dm;
};

} // namespace kx::payroll

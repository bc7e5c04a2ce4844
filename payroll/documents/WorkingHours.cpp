#include "payroll/documents/WorkingHours.h"

#include "common/TextRoutines.h"

namespace kx::payroll::documentos {

namespace {

QString hora5(const QString &t)
{
    return t.left(5).leftJustified(5, QLatin1Char(' '));
}

} // namespace

bool horaPreenchida(const QString &t)
{
    return !PreparaSefip(t).trimmed().isEmpty();
}

bool Horario::comHoras() const
{
    return horaPreenchida(entrada) && horaPreenchida(saida);
}

SemanaTrabalho::SemanaTrabalho(const QStringList &codigos, BuscaHorario busca)
    : m_codigos(codigos), m_busca(std::move(busca))
{
    while (m_codigos.size() < 7)
        m_codigos << QString();
}

const QStringList &SemanaTrabalho::linhas() const
{
    if (!m_linhas)
        monta();
    return *m_linhas;
}

const QStringList &SemanaTrabalho::dias()
{
    static const QStringList d{QStringLiteral("SEG"), QStringLiteral("TER"), QStringLiteral("QUA"), QStringLiteral("QUI"),
                               QStringLiteral("SEX"), QStringLiteral("SAB"), QStringLiteral("DOM")};
    return d;
}

void SemanaTrabalho::monta() const
{
    QStringList &linhas = m_linhas.emplace(7, QString());
    // Without Monday's hours there is no summary at all.
    if (!m_busca || !m_busca(m_codigos.at(0)))
        return;
    for (int dia = 0; dia < 7; ++dia) {
        const QString codigo = m_codigos.at(dia);
        const bool comeca = dia == 0 || (dia < 6 && codigo != m_codigos.at(dia - 1))
                            || (dia == 6 && codigo != m_codigos.at(5) && !codigo.trimmed().isEmpty());
        if (!comeca)
            continue;
        const std::optional<Horario> h = m_busca(codigo);
        if (!h) {
            linhas[dia] = QStringLiteral(" ");
            continue;
        }
        int ultimo = dia;
        while (ultimo < 6 && m_codigos.at(ultimo + 1) == codigo)
            ++ultimo;
        linhas[dia] = linhaDoTrecho(*h, dia, ultimo);
    }
}

QString SemanaTrabalho::linhaDoTrecho(const Horario &h, int primeiroDia, int ultimoDia) const
{
    QString horas;
    if (h.comHoras())
        horas = QStringLiteral(" Entrada: ") + hora5(h.entrada) + QStringLiteral(" Saida: ") + hora5(h.saida)
                + QStringLiteral(" (Interv.Inicio: ") + hora5(h.inicioIntervalo) + QStringLiteral(" Fim: ")
                + hora5(h.fimIntervalo) + QStringLiteral(") de ") + dias().at(primeiroDia) + QStringLiteral(" a");
    return horas + QLatin1Char(' ') + dias().at(ultimoDia);
}

QString SemanaTrabalho::linhaFicha() const
{
    if (!m_busca)
        return QString();
    std::optional<Horario> h = m_busca(m_codigos.at(0));
    if (!h)
        return QString();
    QString linha;
    int inicio = 0;
    for (int dia = 1; dia <= 7; ++dia) {
        std::optional<Horario> proximo;
        if (dia < 7 && m_codigos.at(dia) != m_codigos.at(dia - 1))
            proximo = m_busca(m_codigos.at(dia));
        if (dia < 7 && !proximo)
            continue;
        // The run from `inicio` ends the day before.
        if (dia < 7 || h->comHoras())
            linha += linhaDoTrecho(*h, inicio, dia - 1);
        if (proximo) {
            h = proximo;
            inicio = dia;
        }
    }
    return linha;
}

QStringList SemanaTrabalho::linhasPreenchidas() const
{
    QStringList l;
    for (const QString &linha : linhas())
        if (!linha.trimmed().isEmpty())
            l << linha;
    return l;
}

QStringList SemanaTrabalho::clausulaContrato() const
{
    return QStringList{QStringLiteral("O horário de trabalho do CONTRATADO(A) será: ")} + linhasPreenchidas()
           + QStringList{QStringLiteral("Podendo ser prorrogado pelo empregador em caso de necessidade, mediante acordo de "
                                        "compensação, ou adicional, obedecendo as formalidades legais.")};
}

QStringList SemanaTrabalho::clausulaTempoParcial() const
{
    return QStringList{QStringLiteral("      A jornada de trabalho será cumprida na jornada diária de 4hrs, ")}
           + linhasPreenchidas();
}

} // namespace kx::payroll::documentos

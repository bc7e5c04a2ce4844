#include "common/DateRoutines.h"
#include "payroll/documents/TimeSheet.h"
#include "platform/print/TextPrintJob.h"
#include "tests/payroll/documents/page_expect.h"

#include <QMap>

#include <gtest/gtest.h>

using namespace kx::payroll::documentos;
using kx::print::TextPrintJob;

namespace {

// "1" a full day, "2" a day without times, "3" a half day.
std::optional<Horario> horasPonto(const QString &codigo)
{
    static const QMap<QString, Horario> t{
        {QStringLiteral("1 "), {QStringLiteral("08:00"), QStringLiteral("18:00"), QStringLiteral("12:00"), QStringLiteral("13:00")}},
        {QStringLiteral("2 "), {QStringLiteral("  :  "), QStringLiteral("  :  "), QString(), QString()}},
        {QStringLiteral("3 "), {QStringLiteral("08:00"), QStringLiteral("12:00"), QStringLiteral("10:00"), QStringLiteral("10:15")}},
    };
    if (!t.contains(codigo))
        return std::nullopt;
    return t.value(codigo);
}

Ficha firmaPonto()
{
    return Ficha({{QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("PADARIA SAO JOAO LTDA")},
                  {QStringLiteral("CPF_CNPJ"), QStringLiteral("11.222.333/0001-81")},
                  {QStringLiteral("ENDERECO"), QStringLiteral("RUA DAS FLORES ")},
                  {QStringLiteral("NUMERO"), QStringLiteral("120")},
                  {QStringLiteral("COMPLEMENTO"), QString()},
                  {QStringLiteral("BAIRRO"), QStringLiteral("CENTRO")},
                  {QStringLiteral("CIDADE"), QStringLiteral("Campinas")},
                  {QStringLiteral("ESTADO"), QStringLiteral("SP")}});
}

Ficha semana(const QStringList &codigos)
{
    Ficha f({{QStringLiteral("MAT"), QStringLiteral("00012")},
             {QStringLiteral("EMPREGADO"), QStringLiteral("ANA PAULA")},
             {QStringLiteral("CARGO"), QStringLiteral("ATENDENTE")},
             {QStringLiteral("NCTPS"), QStringLiteral("1234567")},
             {QStringLiteral("SCTPS"), QStringLiteral("00123")},
             {QStringLiteral("ECTPS"), QStringLiteral("SP")}});
    const char *nomes[] = {"LETRA", "LETRA2", "LETRA3", "LETRA4", "LETRA5", "LETRA6", "LETRA7"};
    for (int i = 0; i < 7; ++i)
        f.define(QLatin1String(nomes[i]), codigos.value(i));
    return f;
}

const QStringList semanaComercial{QStringLiteral("1 "), QStringLiteral("1 "), QStringLiteral("1 "), QStringLiteral("1 "),
                                  QStringLiteral("1 "), QStringLiteral("2 "), QStringLiteral("2 ")};

FolhaPonto folha(const QDate &de, const QDate &ate)
{
    FolhaPonto f;
    f.periodo = {de, ate};
    f.mes = MostraMes(ate);
    f.horario = &horasPonto;
    return f;
}

TextPrintJob rodaPonto(FolhaPonto &f, const QList<Ficha> &empregados)
{
    TextPrintJob job;
    f.preparaPagina(job);
    job.setFillLastPage(false);
    job.open();
    escreveDocumentos(job, f, empregados, firmaPonto());
    return job;
}

QString pontoCx(pagina::Textos t, QChar miolo = QLatin1Char(' '))
{
    return pagina::caixa(14, 97, t, miolo);
}

QString pontoSub(int n)
{
    return QString(n, QLatin1Char('_'));
}

// Lines 2 to 14 of the sheet of the commercial week.
QMap<int, QString> cabecalhoPonto(const QString &titulo, const QString &colunas)
{
    QMap<int, QString> p;
    p[2] = pagina::regra(14, 97);
    p[3] = pontoCx({{2, titulo}});
    p[4] = pontoCx({}, QLatin1Char('-'));
    p[5] = pontoCx({{2, QStringLiteral("  Empresa: PADARIA SAO JOAO LTDA       CNPJ/CEI: 11.222.333/0001-81")}});
    p[6] = pontoCx({{2, QStringLiteral(" Endereço: RUA DAS FLORES, 120 , CENTRO, Campinas, SP")}});
    p[7] = pontoCx({});
    p[8] = pontoCx({{2, QStringLiteral("Empregado: ")}, {13, QStringLiteral("00012 - ANA PAULA")},
              {66, QStringLiteral("    Cargo: ATENDENTE")}});
    p[9] = pontoCx({{2, QStringLiteral(" Carteira de Trabalho Nº: 1234567/00123-SP")}});
    p[10] = pontoCx({{2, QStringLiteral(" Horário trabalho-> Entrada: 08:00 Saida: 18:00 (Interv.Inicio: 12:00 Fim: 13:00) de SEG a SEX")}});
    p[11] = pontoCx({{2, QStringLiteral(" Horário trabalho-> DOM")}});
    p[12] = pontoCx({{2, QString(95, QLatin1Char('='))}});
    p[13] = pontoCx({{2, QStringLiteral("DIA SEM")}, {10, colunas}});
    p[14] = pontoCx({}, QLatin1Char('-'));
    return p;
}

QString pontoEsp(int n)
{
    return QString(n, QLatin1Char(' '));
}

const QString colunasFixas = QStringLiteral(" ENTRADA") + pontoEsp(9) + QStringLiteral("INTERVALO") + pontoEsp(10) + QStringLiteral("SAÍDA") + pontoEsp(6)
                             + QStringLiteral("HE") + pontoEsp(15) + QStringLiteral("ASSINATURA");
const QString mascara51 = QStringLiteral("____:____  ____:____ a ____:____  ____:____  ______");

void fechoPonto(QMap<int, QString> &p, int l)
{
    p[l] = pontoCx({}, QLatin1Char('-'));
    p[l + 1] = pontoCx({{2, QStringLiteral("OBSERVAÇÕES:") + pontoSub(82)}});
    p[l + 2] = pontoCx({{2, pontoSub(94)}});
    p[l + 3] = pontoCx({});
    p[l + 4] = pontoCx({{2, QStringLiteral("    ") + pontoSub(37) + QString(14, QLatin1Char(' ')) + pontoSub(38)}});
    p[l + 5] = pontoCx({{2, pontoEsp(11) + QStringLiteral("VISTO DO SETOR PESSOAL") + pontoEsp(31) + QStringLiteral("VISTO DO ENCARREGADO")}});
    p[l + 6] = pontoCx({});
    p[l + 7] = pagina::regra(14, 97);
}

QString dobrado(const QList<QMap<int, QString>> &paginas)
{
    return kx::print::foldAccents(pagina::texto(paginas, 88));
}

} // namespace

TEST(TimeSheet, DefaultPeriodAndTheLastDayFromTheFirst)
{
    const struct {
        QDate hoje;
        QDate inicio, fim;
        const char *mes;
    } abertos[] = {
        {QDate(2024, 1, 15), QDate(2024, 2, 1), QDate(2024, 2, 29), "Fevereiro"},
        {QDate(2024, 1, 31), QDate(2024, 3, 1), QDate(2024, 3, 31), "Março"},
    };
    for (const auto &a : abertos) {
        const PeriodoPonto p = periodoPadraoPonto(a.hoje);
        EXPECT_EQ(p.inicio, a.inicio) << a.hoje.toString().toStdString();
        EXPECT_EQ(p.fim, a.fim) << a.hoje.toString().toStdString();
        EXPECT_EQ(MostraMes(p.fim), QString::fromUtf8(a.mes));
    }
    const struct {
        QDate inicio, fim;
    } digitados[] = {
        {QDate(2024, 4, 1), QDate(2024, 4, 30)},
        {QDate(2024, 1, 16), QDate(2024, 2, 16)},
        // no 31 April: the month's last day
        {QDate(2023, 3, 31), QDate(2023, 4, 30)},
        {QDate(2024, 1, 30), QDate(2024, 2, 29)},
        {QDate(2023, 12, 16), QDate(2024, 1, 16)},
    };
    for (const auto &d : digitados)
        EXPECT_EQ(fimDoPeriodoPonto(d.inicio), d.fim) << d.inicio.toString().toStdString();
    EXPECT_EQ(periodoPadraoPonto(QDate(2024, 1, 15)).fim.day(), 29);

    // the month word set from the last day, with the last day's year
    FolhaPonto f = folha(QDate(2023, 12, 16), QDate(2024, 1, 16));
    const TextPrintJob job = rodaPonto(f, {semana(semanaComercial)});
    EXPECT_TRUE(job.lineText(1, 3).startsWith(QString(14, QLatin1Char(' ')) + QStringLiteral("| FOLHA DE PONTO      mes: Janeiro/2024")))
        << job.lineText(1, 3).toStdString();
}

TEST(TimeSheet, ScheduleLinesOnePerRunOfDays)
{
    const QString um = QStringLiteral("1 "), dois = QStringLiteral("2 "), tres = QStringLiteral("3 "), nada = QStringLiteral("  ");
    const QString dia1 = QStringLiteral(" Entrada: 08:00 Saida: 18:00 (Interv.Inicio: 12:00 Fim: 13:00) de %1 a %2");
    const QString dia3 = QStringLiteral(" Entrada: 08:00 Saida: 12:00 (Interv.Inicio: 10:00 Fim: 10:15) de %1 a %2");
    const struct {
        const char *caso;
        QStringList codigos;
        QStringList linhas;
    } casos[] = {
        {"Monday to Saturday 1, Sunday 3", {um, um, um, um, um, um, tres},
         {dia1.arg(QStringLiteral("SEG"), QStringLiteral("SAB")), dia3.arg(QStringLiteral("DOM"), QStringLiteral("DOM"))}},
        {"Monday to Friday 1, Saturday 3, Sunday blank", {um, um, um, um, um, tres, nada},
         {dia1.arg(QStringLiteral("SEG"), QStringLiteral("SEX")), dia3.arg(QStringLiteral("SAB"), QStringLiteral("SAB"))}},
        {"Monday blank", {nada, um, um, um, um, um, tres}, {}},
        {"a run without times", {um, um, um, um, um, dois, dois},
         {dia1.arg(QStringLiteral("SEG"), QStringLiteral("SEX")), QStringLiteral(" DOM")}},
    };
    FolhaPonto f = folha(QDate(2024, 2, 1), QDate(2024, 2, 1));
    for (const auto &caso : casos)
        EXPECT_EQ(f.linhasHorario(semana(caso.codigos)), caso.linhas) << caso.caso;

    // Monday blank: the blank schedule line in its place; blank times: the last day alone
    const TextPrintJob vazio = rodaPonto(f, {semana({nada, um, um, um, um, um, tres})});
    const QString h = pontoSub(4) + QLatin1Char(':') + pontoSub(4);
    EXPECT_EQ(vazio.lineText(1, 10), QString(14, QLatin1Char(' ')) + QStringLiteral("| Entrada:") + h + QStringLiteral("Saida:") + h
                                         + QStringLiteral(" Min:") + pontoSub(4) + QStringLiteral("  Intervalo:Entrada:") + h
                                         + QStringLiteral("Saida:") + h + QStringLiteral(" Min:") + pontoSub(4) + QLatin1Char('|'));
    EXPECT_EQ(vazio.lineText(1, 11), pontoCx({{2, QString(95, QLatin1Char('='))}}));
}

TEST(TimeSheet, WholePageWithAndWithoutTheWeekendRows)
{
    for (const bool fimDeSemana : {false, true}) {
        FolhaPonto f = folha(QDate(2024, 2, 1), QDate(2024, 2, 29));
        f.preencheFimDeSemana = fimDeSemana;
        f.localDeTrabalho = [](const Ficha &) { return QString(); };
        const TextPrintJob job = rodaPonto(f, {semana(semanaComercial)});
        QMap<int, QString> p = cabecalhoPonto(QStringLiteral(" FOLHA DE PONTO") + pontoEsp(6) + QStringLiteral("mês: Fevereiro/2024") + pontoEsp(9)
                                                  + QStringLiteral("LOCAL DE TRABALHO: ") + pontoSub(22),
                                              colunasFixas);
        // 1 February 2024 is a Thursday
        const char *semanaDias[] = {"QUI", "SEX", "SáB", "DOM", "SEG", "TER", "QUA"};
        int l = 15;
        for (int d = 1; d <= 29; ++d) {
            p[l++] = pontoCx({});
            const QString nome = QString::fromUtf8(semanaDias[(d - 1) % 7]);
            QString meio = mascara51;
            if (fimDeSemana && nome == QStringLiteral("SáB"))
                meio = pontoEsp(7) + QStringLiteral("SÁBADO") + pontoEsp(23) + QStringLiteral("SÁBADO");
            else if (fimDeSemana && nome == QStringLiteral("DOM"))
                meio = pontoEsp(7) + QStringLiteral("DOMINGO") + pontoEsp(21) + QStringLiteral("DOMINGO");
            p[l++] = pontoCx({{2, QStringLiteral(" %1").arg(d, 2, 10, QLatin1Char('0'))}, {5, QStringLiteral("-")}, {6, nome},
                        {10, meio}, {63, pontoSub(33)}});
        }
        EXPECT_EQ(l, 73);
        fechoPonto(p, 73);
        EXPECT_EQ(job.plainText(), dobrado({p})) << fimDeSemana;
        EXPECT_EQ(job.pageCount(), 1);
        // the name and the weekend words in bold, the cargo and the weekday not
        const auto &linhas = job.page(0).lines;
        EXPECT_TRUE(linhas[7][26].bold);
        EXPECT_FALSE(linhas[7][95].bold);
        EXPECT_EQ(linhas[19][30].ch, fimDeSemana ? QLatin1Char('S') : QLatin1Char('_'));
        EXPECT_EQ(linhas[19][30].bold, fimDeSemana); // line 20: 3 February, a Saturday
        EXPECT_FALSE(linhas[19][19].bold);
        EXPECT_EQ(job.lineText(1, 8).size(), 111);
    }
}

TEST(TimeSheet, TheUsersTitleAndEmptyMaskAndTheWorkPlace)
{
    FolhaPonto f = folha(QDate(2024, 2, 5), QDate(2024, 2, 6));
    f.mascaraUsuario = true;
    f.titulo = QStringLiteral("  ENTRA   SAI  ");
    f.mascara = QString();
    f.localDeTrabalho = [](const Ficha &) { return QStringLiteral("OBRA 7"); };
    const TextPrintJob job = rodaPonto(f, {semana(semanaComercial)});
    QMap<int, QString> p = cabecalhoPonto(QStringLiteral(" FOLHA DE PONTO") + pontoEsp(6) + QStringLiteral("mês: Fevereiro/2024") + pontoEsp(14)
                                              + QStringLiteral("LOCAL DE TRABALHO: OBRA 7"),
                                          QStringLiteral("ENTRA   SAI"));
    p[15] = pontoCx({});
    p[16] = pontoCx({{2, QStringLiteral(" 05")}, {5, QStringLiteral("-")}, {6, QStringLiteral("SEG")}});
    p[17] = pontoCx({});
    p[18] = pontoCx({{2, QStringLiteral(" 06")}, {5, QStringLiteral("-")}, {6, QStringLiteral("TER")}});
    fechoPonto(p, 19);
    EXPECT_EQ(job.plainText(), dobrado({p}));
}

TEST(TimeSheet, ASheetLongerThanThePageGoesOnUnderItsHeading)
{
    // 40 days: 15 + 2 x 37 = 88 holds 37 days, the last three and the
    // closing lines go on a second page; a second employee starts a page of his own.
    FolhaPonto f = folha(QDate(2024, 2, 1), QDate(2024, 3, 11));
    const TextPrintJob job = rodaPonto(f, {semana(semanaComercial), semana(semanaComercial)});
    ASSERT_EQ(job.pageCount(), 4);
    for (int pg : {1, 2, 3, 4})
        EXPECT_TRUE(job.lineText(pg, 3).contains(QStringLiteral("FOLHA DE PONTO"))) << pg;
    EXPECT_TRUE(job.lineText(1, 88).contains(QStringLiteral("| 08-SEX"))) << job.lineText(1, 88).toStdString();
    EXPECT_EQ(job.lineText(2, 15), pontoCx({}));
    EXPECT_TRUE(job.lineText(2, 16).contains(QStringLiteral("| 09-S")));
    EXPECT_TRUE(job.lineText(2, 20).contains(QStringLiteral("| 11-SEG")));
    EXPECT_EQ(job.lineText(2, 28), pagina::regra(14, 97));
    EXPECT_TRUE(job.lineText(2, 29).isEmpty());
}

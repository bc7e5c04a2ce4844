#include "payroll/documents/PQ_LisFun.h"
#include "payroll/documents/PQ_LivroR.h"
#include "platform/report/ReportDocument.h"
#include "platform/ui/DataChoice.h"
#include "tests/payroll/documents/document_form_fixture.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRegularExpression>

using namespace kx::payroll::documentos;
using kx::payroll::TPR_LivroR;

namespace registerformtest {

class RegisterBookFormTest : public DocumentFormTest
{
protected:
    void pessoa(const QString &mat, const QDate &adm, const QVariant &dem, const QVariant &ativo, const QString &cpf = {})
    {
        exec(QStringLiteral("insert into P_FOLHA (COD_EMP, MAT, EMPREGADO, ADMISSAO, DEMISSAO, ATIVO, CPF, PIS) "
                            "values (7, :p0, :p1, :p2, :p3, :p4, :p5, :p6)"),
             {mat, QStringLiteral("E") + mat, adm, dem.isValid() ? dem : QVariant(QMetaType(QMetaType::QDate)), ativo, cpf,
              // PIS in the reverse order of CPF
              cpf.isEmpty() ? QString() : QString::number(999 - cpf.left(3).toInt())});
    }

    QStringList mats(const std::optional<QStringList> &marcadas, int ordem)
    {
        QStringList l;
        const MesCompetencia mes = mesDaCompetencia(QDate(2024, 3, 1));
        for (const Ficha &f : kx::payroll::empregadosDaLista(selecaoLivro(7, marcadas, mes, ordem)))
            l << f.aparado(QStringLiteral("MAT"));
        return l;
    }

    void lancamento(int id, const QString &mat, const QString &codch, const QDate &dia, double valor)
    {
        exec(QStringLiteral("insert into P_PROVENTOS (COD_ID, COD_EMP, MAT, CODCH, VALOR, REFERENCIA, DATAP) "
                            "values (:p0, 7, :p1, :p2, :p3, '1,00', :p4)"),
             {id, mat, codch, valor, QDateTime(dia, QTime(0, 0))});
    }
};


TEST_F(RegisterBookFormTest, SelectionOfTheCompetenceMonth)
{
    const QVariant s = QStringLiteral("S");
    pessoa(QStringLiteral("10001"), QDate(2020, 1, 2), QDate(2024, 3, 1), s, QStringLiteral("333.000.000-00"));
    pessoa(QStringLiteral("10002"), QDate(2020, 1, 2), QDate(2024, 2, 29), s);
    pessoa(QStringLiteral("10003"), QDate(2024, 4, 2), {}, s);
    pessoa(QStringLiteral("10004"), QDate(2020, 1, 2), {}, QStringLiteral("N"));
    pessoa(QStringLiteral("10005"), QDate(2020, 1, 2), {}, QVariant(), QStringLiteral("111.000.000-00"));
    pessoa(QStringLiteral("10006"), QDate(2024, 3, 31), {}, s, QStringLiteral("222.000.000-00"));
    exec(QStringLiteral("insert into P_FOLHA (COD_EMP, MAT, EMPREGADO, ADMISSAO, ATIVO) values (8, '10007', 'OUTRA', '2020-01-02', 'S')"));
    exec(QStringLiteral("update P_FOLHA set CPF = '000.000.000-00' where COD_EMP = 7 and MAT = '00001'"));
    exec(QStringLiteral("update P_FOLHA set CPF = '444.000.000-00' where COD_EMP = 7 and MAT = '00003'"));

    const struct {
        const char *caso;
        std::optional<QStringList> marcadas;
        int ordem;
        QStringList mats;
    } casos[] = {
        // dismissed on the 1st: in; the day before: out; admitted in April,
        // inactive: out; a blank ATIVO counts as active
        {"every employee of March by MAT", std::nullopt, 1, {"00001", "00003", "10001", "10005", "10006"}},
        {"by CPF", std::nullopt, 4, {"00001", "10005", "10006", "10001", "00003"}},
        {"by name", std::nullopt, 0, {"10001", "10005", "10006", "00001", "00003"}},
        // marked rows come whatever their dates
        {"marked", QStringList{"10004", "00002"}, 1, {"00002", "10004"}},
        {"nothing marked", QStringList{}, 1, {}},
    };
    exec(QStringLiteral("update P_FOLHA set EMPREGADO = 'Z' || EMPREGADO where MAT starting with '0'"));
    for (const auto &c : casos)
        EXPECT_EQ(mats(c.marcadas, c.ordem), c.mats) << c.caso;
}

TEST_F(RegisterBookFormTest, MarkedModeServesTheEmployeeCurrentAtOpeningAndTheBackFollowsTheList)
{
    comPessoal();
    pessoal->cp->setValue(QStringLiteral("03/2024"));
    // inactive: left out by the A4 selection, printed by the back side's "every row"
    exec(QStringLiteral("update P_FOLHA set ATIVO = 'N' where MAT = '00003'"));
    kx::data::reabre(dm->PS_Folha, {QStringLiteral("select * from P_FOLHA where COD_EMP = 7 order by MAT"), {}});
    pessoal->DBGrid1->setDataset(dm->PS_Folha);
    QCoreApplication::processEvents();
    dm->PS_Folha->setRecNo(2); // BIA, admitted in June

    QStringList frente, verso, versoTodos, fichaTodos;
    dialogs.mostra<TPR_LivroR>(
        0,
        [&](TPR_LivroR *f) {
            EXPECT_EQ(f->RadioGroup7->itemIndex(), 1);
            EXPECT_TRUE(f->CheckBox1->isChecked());
            EXPECT_EQ(f->mes().fim, QDate(2024, 3, 31));
            dm->PS_Folha->setRecNo(1); // moving the list marks nothing more
            QTest::mouseClick(f->BitBtn4, Qt::LeftButton);
            for (int p = 1; f->ultimoA4() && p <= f->ultimoA4()->pageCount(); ++p)
                frente << f->ultimoA4()->pageTexts(p).filter(QRegularExpression(QStringLiteral("^(ANA|BIA|CAIO)$")));
            QTest::mouseClick(f->botaoImprimir, Qt::LeftButton);
            verso = QString::fromLatin1(editor()).split(QStringLiteral("\r\n")).filter(QStringLiteral(" - "));
            f->RadioGroup7->setItemIndex(0);
            QTest::mouseClick(f->botaoImprimir, Qt::LeftButton);
            versoTodos = QString::fromLatin1(editor()).split(QStringLiteral("\r\n")).filter(QStringLiteral(" - "));
            QTest::mouseClick(f->BitBtn5, Qt::LeftButton);
            for (int p = 1; f->ultimoA4() && p <= f->ultimoA4()->pageCount(); ++p)
                fichaTodos << f->ultimoA4()->pageTexts(p).filter(QRegularExpression(QStringLiteral("^(ANA|BIA|CAIO)$")));
        },
        [](kx::ui::ScriptedDialogService &s) {
            for (int i = 0; i < 4; ++i)
                s.preview(false);
        });
    EXPECT_EQ(frente, QStringList{QStringLiteral("BIA")});
    ASSERT_EQ(verso.size(), 1);
    EXPECT_TRUE(verso.at(0).contains(QStringLiteral("00002 - BIA"))) << verso.at(0).toStdString();
    EXPECT_EQ(versoTodos.size(), 3);
    // the card's selection: active in March only
    EXPECT_EQ(fichaTodos, QStringList{QStringLiteral("ANA")});
    EXPECT_TRUE(pessoal->DBGrid1->isMarked(1));
    EXPECT_FALSE(pessoal->DBGrid1->isMarked(0));
}

TEST_F(RegisterBookFormTest, EachCardAndBackSideReadsItsOwnEmployeesRecords)
{
    comPessoal();
    pessoal->cp->setValue(QStringLiteral("03/2024"));
    exec(QStringLiteral("insert into P_HORARIO (LETRA, HENT, HSAI, IENT, ISAI) values ('A', '08:00', '17:00', '12:00', '13:00')"));
    exec(QStringLiteral("insert into P_HORARIO (LETRA, HENT, HSAI, IENT, ISAI) values ('B', '06:00', '14:00', '10:00', '10:15')"));
    exec(QStringLiteral("update P_FOLHA set LETRA = 'A', LETRA2 = 'A', LETRA3 = 'A', LETRA4 = 'A', LETRA5 = 'A', "
                        "LETRA6 = 'A', LETRA7 = 'A' where MAT = '00001'"));
    exec(QStringLiteral("update P_FOLHA set LETRA = 'B', LETRA2 = 'B', LETRA3 = 'B', LETRA4 = 'B', LETRA5 = 'B', "
                        "LETRA6 = 'B', LETRA7 = 'B' where MAT = '00003'"));
    exec(QStringLiteral("insert into P_FERIAS (COD_EMP, MAT, DFI, DFF, PFI, PFF) "
                        "values (7, '00001', '2024-02-01', '2024-03-01', '2023-02-01', '2024-01-31')"));
    exec(QStringLiteral("insert into P_FERIAS (COD_EMP, MAT, DFI, DFF, PFI, PFF) "
                        "values (7, '00003', '2023-09-01', '2023-09-30', '2022-08-10', '2023-08-09')"));
    insertItem(QStringLiteral("040"), QStringLiteral("FALTAS"), QStringLiteral("FALTAS"), QStringLiteral("D"), QStringLiteral("FA"));
    insertItem(QStringLiteral("060"), QStringLiteral("CONTRIB. SINDICAL"), QStringLiteral("CONTRIB"), QStringLiteral("D"), QStringLiteral("SA"));
    lancamento(1, QStringLiteral("00001"), QStringLiteral("040"), QDate(2023, 6, 15), 50);
    lancamento(2, QStringLiteral("00001"), QStringLiteral("040"), QDate(2024, 2, 1), 55); // after the period
    lancamento(3, QStringLiteral("00003"), QStringLiteral("040"), QDate(2023, 1, 20), 70);
    lancamento(4, QStringLiteral("00001"), QStringLiteral("060"), QDate(2023, 3, 31), 45.2);
    kx::data::reabre(dm->PS_Folha, {QStringLiteral("select * from P_FOLHA where COD_EMP = 7 order by MAT"), {}});
    pessoal->DBGrid1->setDataset(dm->PS_Folha);

    QStringList p1, p2;
    int paginas = 0;
    QStringList verso;
    dialogs.mostra<TPR_LivroR>(
        0,
        [&](TPR_LivroR *f) {
            f->RadioGroup7->setItemIndex(0);
            QTest::mouseClick(f->BitBtn5, Qt::LeftButton);
            ASSERT_TRUE(f->ultimoA4());
            paginas = f->ultimoA4()->pageCount();
            p1 = f->ultimoA4()->pageTexts(1);
            p2 = f->ultimoA4()->pageTexts(2);
            QTest::mouseClick(f->botaoImprimir, Qt::LeftButton);
            verso = QString::fromLatin1(editor()).split(QStringLiteral("\r\n"));
        },
        [](kx::ui::ScriptedDialogService &s) {
            s.preview(false);
            s.preview(false);
        });
    ASSERT_EQ(paginas, 2); // ANA and CAIO; BIA is admitted in June
    const QString a = QStringLiteral(" Entrada: 08:00 Saida: 17:00 (Interv.Inicio: 12:00 Fim: 13:00) de SEG a DOM");
    const QString b = QStringLiteral(" Entrada: 06:00 Saida: 14:00 (Interv.Inicio: 10:00 Fim: 10:15) de SEG a DOM");
    const QString faltaAna = QStringLiteral(" 15/06/23 040 FALTAS         1,0     50,00").leftJustified(90, QLatin1Char(' '));
    const QString faltaCaio = QStringLiteral(" 20/01/23 040 FALTAS         1,0     70,00").leftJustified(90, QLatin1Char(' '));
    EXPECT_TRUE(p1.contains(QStringLiteral("ANA")));
    EXPECT_TRUE(p1.contains(a));
    EXPECT_TRUE(p1.contains(QStringLiteral("GOZO: 01/02/2024 a 01/03/2024        PERÍODO: 01/02/2023 a 31/01/2024")));
    EXPECT_TRUE(p1.contains(faltaAna));
    EXPECT_FALSE(p1.contains(b));
    EXPECT_TRUE(p2.contains(QStringLiteral("CAIO")));
    EXPECT_TRUE(p2.contains(b));
    EXPECT_TRUE(p2.contains(QStringLiteral("GOZO: 01/09/2023 a 30/09/2023        PERÍODO: 10/08/2022 a 09/08/2023")));
    EXPECT_TRUE(p2.contains(faltaCaio));
    EXPECT_FALSE(p2.contains(faltaAna));
    EXPECT_FALSE(p2.contains(a));

    // the back side: ANA's union fee and absences, under her page
    const QString m(4, QLatin1Char(' '));
    const QString taxa = m + QStringLiteral("| 31/03/2023 | ") + QStringLiteral("CONTRIB. SINDICAL").leftJustified(57, QLatin1Char(' '))
                         + QStringLiteral(" | ") + QStringLiteral("45,20").rightJustified(14, QLatin1Char(' ')) + QStringLiteral(" |");
    const int fimAna = 88;
    EXPECT_TRUE(verso.mid(0, fimAna).contains(taxa));
    EXPECT_FALSE(verso.mid(fimAna).contains(taxa));
    auto falta = [&m](const char *d, const char *v) {
        return m + QLatin1Char('|') + QString(18, QLatin1Char(' ')) + QLatin1String(d) + QStringLiteral("  040  ")
               + QStringLiteral("FALTAS").leftJustified(30, QLatin1Char(' ')) + QStringLiteral("  1,00   ")
               + QString::fromLatin1(v).rightJustified(14, QLatin1Char(' ')) + QStringLiteral(" |");
    };
    // once under the vacation, once since admission; the one after the period only since admission
    EXPECT_EQ(verso.mid(0, fimAna).count(falta("15/06/2023", "50,00")), 2);
    EXPECT_EQ(verso.mid(0, fimAna).count(falta("01/02/2024", "55,00")), 1);
    EXPECT_EQ(verso.mid(fimAna).count(falta("20/01/2023", "70,00")), 2);
}

TEST_F(RegisterBookFormTest, TheTermsOpenOnTheCompetenceYear)
{
    comPessoal();
    pessoal->cp->setValue(QStringLiteral("12/2023"));
    int tag = -1;
    QVariantMap valores;
    kx::ui::ModuleRegistry::registra(QStringLiteral("TRF_Termo"), [&](QWidget *, int t, const QVariantMap &v) {
        tag = t;
        valores = v;
    });
    dialogs.mostra<TPR_LivroR>(0, [](TPR_LivroR *f) { QTest::mouseClick(f->BitBtn3, Qt::LeftButton); });
    EXPECT_EQ(tag, 2);
    EXPECT_EQ(valores.value(QStringLiteral("ano")).toInt(), 2023);
}

} // namespace registerformtest

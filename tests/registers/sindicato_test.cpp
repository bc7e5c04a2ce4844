#include "registers/OU_SIND.h"
#include "registers/OU_SINDRegras.h"
#include "tests/registers/empresas_fixture.h"

#include "platform/ui/DataControls.h"
#include "platform/ui/DataGrid.h"

#include <QComboBox>
#include <QGroupBox>
#include <QTest>
#include <QPushButton>
#include <QTabWidget>

using kx::ui::Button;
using namespace kx::registers;

TEST(SindicatoRegras, TipoDoPisoPeloValor)
{
    const struct
    {
        double valor;
        const char *tipo;
    } casos[] = {{0.0, "H"}, {9.99, "H"}, {10.0, "H"}, {10.004, "H"}, {10.01, "M"}, {1412.0, "M"}, {-5.0, "H"}};
    for (const auto &c : casos)
        EXPECT_EQ(tipoPiso(c.valor), QLatin1String(c.tipo)) << c.valor;
}

TEST(SindicatoRegras, GruposDoAdicionalPorTempoDeServico)
{
    EXPECT_EQ(gruposAts(QStringLiteral("F")), GruposAts::Faixas);
    EXPECT_EQ(gruposAts(QStringLiteral("P")), GruposAts::Sequencia);
    EXPECT_EQ(gruposAts(QString()), GruposAts::Inalterado);
    EXPECT_EQ(gruposAts(QStringLiteral("X")), GruposAts::Inalterado);
}

namespace {

class SindicatoTest : public EmpresasTest
{
protected:
    void SetUp() override
    {
        EmpresasTest::SetUp();
        exec(QStringLiteral("insert into O_SIND (CDSIND, NOMESIND, TIPOADIC) values ('01', 'COMERCIO', 'P')"));
        exec(QStringLiteral("insert into O_SIND (CDSIND, NOMESIND) values ('02', 'INDUSTRIA')"));
        exec(QStringLiteral("insert into O_PISO (CDSIND, CDPISO, DESCR, VALOR, TIPOPG) values "
                            "('01', 'A', 'BALCONISTA', 1500, 'M')"));
        loga(false);
    }
    kx::test::ScriptedDialogs dialogos;
};

// A floor's column typed in the grid.
void digita(TTF_Sindicato *f, const char *campo, const QVariant &valor)
{
    DatasetModel *m = f->DBGrid2->datasetModel();
    const int coluna = m->columnOfField(QLatin1String(campo));
    ASSERT_GE(coluna, 0) << campo;
    const int linha = DM->OS_Piso->recNo() - 1;
    ASSERT_TRUE(m->setData(m->index(linha, coluna), valor)) << campo;
}

QString tipoPg()
{
    return DM->OS_Piso->field(QStringLiteral("TIPOPG"))->asString();
}

} // namespace

TEST_F(SindicatoTest, TipoDoPisoSegueOValorUmaVezENaoAcadaEnter)
{
    dialogos.form(QStringLiteral("TTF_Sindicato"), [this](QDialog *d) {
        auto *f = qobject_cast<TTF_Sindicato *>(d);
        EXPECT_EQ(DM->OS_Sind->recordCount(), 2);
        f->btnNovClick();
        EXPECT_TRUE(DM->OS_Piso->isEmpty());
        f->edtCdSind->setText(QStringLiteral("03"));
        DM->OS_Sind->setValue(QStringLiteral("CDSIND"), QStringLiteral("03"));
        EXPECT_TRUE(f->btnSal->isEnabled());
        // A floor added before the union is saved carries the code typed so far.
        DM->OS_Piso->append();
        EXPECT_EQ(DM->OS_Piso->field(QStringLiteral("CDSIND"))->asString(), QStringLiteral("03"));
        digita(f, "CDPISO", QStringLiteral("01"));
        digita(f, "VALOR", 10.0);
        EXPECT_EQ(tipoPg(), QStringLiteral("H"));
        digita(f, "VALOR", 10.01);
        EXPECT_EQ(tipoPg(), QStringLiteral("M"));
        // A kind chosen by hand survives Enter and changes of other columns.
        digita(f, "TIPOPG", QStringLiteral("H"));
        f->DBGrid2->setFocus();
        f->DBGrid2->setCurrentIndex(f->DBGrid2->datasetModel()->index(
            DM->OS_Piso->recNo() - 1, f->DBGrid2->datasetModel()->columnOfField(QStringLiteral("CDPISO"))));
        const int antes = f->DBGrid2->currentIndex().column();
        QTest::keyClick(f->DBGrid2, Qt::Key_Return);
        EXPECT_NE(f->DBGrid2->currentIndex().column(), antes);
        QTest::keyClick(f->DBGrid2, Qt::Key_Return);
        digita(f, "DESCR", QStringLiteral("AJUDANTE"));
        EXPECT_EQ(tipoPg(), QStringLiteral("H"));
        f->btnSalClick();
        EXPECT_EQ(f->PageControl1->currentIndex(), 0);
        f->accept();
    });
    TTF_Sindicato form;
    form.showModal();
    EXPECT_EQ(scalar(QStringLiteral("select TIPOPG from O_PISO where CDSIND = '03' and CDPISO = '01'")).toString(),
              QStringLiteral("H"));
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select VALOR from O_PISO where CDSIND = '03'")).toDouble(), 10.01);
    EXPECT_EQ(scalar(QStringLiteral("select COD_USUARIO from O_SIND where CDSIND = '03'")).toInt(), Usuario);
}

// Floors typed for a union being entered belong to that union: they follow it
// to the code it is saved under, even when a code already taken was typed
// first, and go with it when it is cancelled, never into another union.
TEST_F(SindicatoTest, PisosDeUmSindicatoNovoFicamComEleOuSaemComEle)
{
    auto novoPiso = [](TTF_Sindicato *f, const char *cd) {
        DM->OS_Piso->append();
        digita(f, "CDPISO", QString::fromLatin1(cd));
        digita(f, "VALOR", 1600.0);
        DM->OS_Piso->post();
    };
    auto codigo = [](TTF_Sindicato *f, const char *cd) {
        f->edtCdSind->setText(QString::fromLatin1(cd));
        DM->OS_Sind->setValue(QStringLiteral("CDSIND"), QString::fromLatin1(cd));
    };
    dialogos.form(QStringLiteral("TTF_Sindicato"), [&](QDialog *d) {
        auto *f = qobject_cast<TTF_Sindicato *>(d);
        // The code of COMERCIO typed by mistake, then corrected.
        f->btnNovClick();
        codigo(f, "01");
        novoPiso(f, "B");
        EXPECT_FALSE(f->btnSalClick());
        codigo(f, "03");
        novoPiso(f, "C");
        EXPECT_TRUE(f->btnSalClick());
        // Typed, then cancelled.
        f->btnNovClick();
        codigo(f, "04");
        novoPiso(f, "D");
        f->btnCanClick();
        f->accept();
    });
    dialogos.answer(Button::Ok);
    TTF_Sindicato form;
    form.showModal();
    dm->Tran_Main->commitRetaining(); // whatever is pending goes out with the next save
    auto pisos = [this](const char *cd) {
        return scalar(QStringLiteral("select list(CDPISO) from (select CDPISO from O_PISO where CDSIND = :p0 order by 1)"),
                      {QString::fromLatin1(cd)})
            .toString();
    };
    EXPECT_EQ(pisos("01"), QStringLiteral("A"));
    EXPECT_EQ(pisos("03"), QStringLiteral("B,C"));
    EXPECT_EQ(pisos("04"), QString());
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from O_SIND")).toInt(), 3);
}

TEST_F(SindicatoTest, TipoDeUmPisoExistenteSegueASuaPrimeiraMudancaDeValor)
{
    dialogos.form(QStringLiteral("TTF_Sindicato"), [](QDialog *d) {
        auto *f = qobject_cast<TTF_Sindicato *>(d);
        f->btnPriClick();
        f->btnEdiClick();
        ASSERT_EQ(DM->OS_Piso->recordCount(), 1);
        EXPECT_EQ(tipoPg(), QStringLiteral("M"));
        digita(f, "VALOR", 8.5);
        EXPECT_EQ(tipoPg(), QStringLiteral("H"));
        // The same value again is no change: the kind chosen stays.
        digita(f, "TIPOPG", QStringLiteral("M"));
        digita(f, "VALOR", 8.5);
        EXPECT_EQ(tipoPg(), QStringLiteral("M"));
        f->btnSalClick();
        f->accept();
    });
    TTF_Sindicato form;
    form.showModal();
    EXPECT_EQ(scalar(QStringLiteral("select TIPOPG from O_PISO where CDSIND = '01' and CDPISO = 'A'")).toString(),
              QStringLiteral("M"));
}

TEST_F(SindicatoTest, TipoDoPisoEscolhidoNaListaHouM)
{
    dialogos.form(QStringLiteral("TTF_Sindicato"), [](QDialog *d) {
        auto *f = qobject_cast<TTF_Sindicato *>(d);
        f->btnPriClick();
        DatasetModel *m = f->DBGrid2->datasetModel();
        const QModelIndex tipo = m->index(0, m->columnOfField(QStringLiteral("TIPOPG")));
        QAbstractItemDelegate *delegate = f->DBGrid2->itemDelegateForIndex(tipo);
        std::unique_ptr<QWidget> editor(delegate->createEditor(f->DBGrid2->viewport(), {}, tipo));
        auto *lista = qobject_cast<QComboBox *>(editor.get());
        ASSERT_NE(lista, nullptr);
        ASSERT_EQ(lista->count(), 2);
        EXPECT_EQ(lista->itemText(0), QStringLiteral("H"));
        EXPECT_EQ(lista->itemText(1), QStringLiteral("M"));
        delegate->setEditorData(lista, tipo);
        EXPECT_EQ(lista->currentText(), QStringLiteral("M"));
        lista->setCurrentIndex(0);
        delegate->setModelData(lista, m, tipo);
        EXPECT_EQ(tipoPg(), QStringLiteral("H"));
        DM->OS_Piso->cancel();
        // Other columns keep their usual editor.
        const QModelIndex descr = m->index(0, m->columnOfField(QStringLiteral("DESCR")));
        EXPECT_NE(f->DBGrid2->itemDelegateForIndex(descr), delegate);
        f->accept();
    });
    TTF_Sindicato form;
    form.showModal();
}

TEST_F(SindicatoTest, MovimentosTrazemOsPisosEOsGruposDoAdicional)
{
    dialogos.form(QStringLiteral("TTF_Sindicato"), [](QDialog *d) {
        auto *f = qobject_cast<TTF_Sindicato *>(d);
        EXPECT_FALSE(f->btnExc->isEnabled());
        EXPECT_FALSE(f->PageControl1->isTabEnabled(1));
        f->btnPriClick();
        EXPECT_FALSE(f->btnPri->isEnabled());
        EXPECT_TRUE(f->btnUlt->isEnabled());
        EXPECT_EQ(DM->OS_Piso->recordCount(), 1);
        f->btnEdiClick();
        EXPECT_TRUE(f->gbSequencia1->isVisibleTo(f));
        EXPECT_FALSE(f->gbFaixas1->isVisibleTo(f));
        f->btnCanClick();
        f->btnUltClick();
        EXPECT_FALSE(f->btnPro->isEnabled());
        EXPECT_EQ(DM->OS_Piso->recordCount(), 0);
        // An empty kind keeps the groups of the union shown before.
        f->btnEdiClick();
        EXPECT_TRUE(f->gbSequencia1->isVisibleTo(f));
        f->btnCanClick();
        f->accept();
    });
    TTF_Sindicato form;
    form.showModal();
}

TEST_F(SindicatoTest, ExcluirTodosDeixaSoNovo)
{
    dialogos.form(QStringLiteral("TTF_Sindicato"), [](QDialog *d) {
        auto *f = qobject_cast<TTF_Sindicato *>(d);
        f->btnExcClick();
        EXPECT_TRUE(f->btnEdi->isEnabled());
        f->btnExcClick();
        EXPECT_TRUE(f->btnNov->isEnabled());
        EXPECT_FALSE(f->btnEdi->isEnabled());
        EXPECT_FALSE(f->btnExc->isEnabled());
        EXPECT_FALSE(f->btnPri->isEnabled());
        f->btnExcClick(); // nothing left to ask about
        f->accept();
    });
    dialogos.answer(Button::Yes).answer(Button::Yes);
    TTF_Sindicato form;
    form.showModal();
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from O_SIND")).toInt(), 0);
    // Floors are left alone.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from O_PISO")).toInt(), 1);
}

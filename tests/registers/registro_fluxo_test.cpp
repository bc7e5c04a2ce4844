#include "platform/ui/DataControls.h"
#include "platform/ui/DataGrid.h"
#include "registers/BarraRegistro.h"
#include "registers/TU_Cnae.h"
#include "tests/data/dm_fixture.h"
#include "tests/support/ScriptedDialogs.h"

#include <QFormLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

using kx::ui::Button;
using kx::registers::BarraRegistro;
using kx::registers::FormRegistro;

namespace {

// The plainest register on the shared base: the rubric list and two edits.
class Registro : public FormRegistro
{
public:
    Registro()
        : FormRegistro(QStringLiteral("Registro"), {.titulo = QStringLiteral("Registro")}, &TDM::TS_RUBRICA)
    {
        auto *lp = new QVBoxLayout(TabPesquisa);
        grade = new kx::ui::DataGrid(TabPesquisa);
        grade->setDataset(tabela());
        lp->addWidget(grade);
        auto *f = new QFormLayout(TabCadastro);
        edtCod = kx::registers::campo(f, QStringLiteral("Código:"), tabela(), QStringLiteral("RUBRICA_ESOCIAL"));
        edtTitulo = kx::registers::campo(f, QStringLiteral("Título:"), tabela(), QStringLiteral("TITULO"));
        focoNovo = focoEdicao = edtCod;
    }

    kx::ui::DataGrid *grade = nullptr;
    kx::ui::DataEdit *edtCod = nullptr, *edtTitulo = nullptr;

protected:
    void FormShow() override
    {
        BarraRegistro::executa([this] {
            tabela()->close();
            tabela()->setSelectSql(QStringLiteral("select * from T_RUBRICA order by RUBRICA_ESOCIAL"));
            tabela()->open();
        });
        mostraPesquisa();
    }
};

class RegistroFluxo : public DmTest
{
protected:
    // The enabled buttons, one letter each: Novo, eDitar, Excluir, Cancelar,
    // Salvar, Primeiro, Anterior, próXimo, Último.
    static QString ligados(const Registro &r)
    {
        QString s;
        const std::pair<QPushButton *, char> botoes[] = {{r.btnNov, 'N'}, {r.btnEdi, 'D'}, {r.btnExc, 'E'},
                                                         {r.btnCan, 'C'}, {r.btnSal, 'S'}, {r.btnPri, 'P'},
                                                         {r.btnAnt, 'A'}, {r.btnPro, 'X'}, {r.btnUlt, 'U'}};
        for (const auto &[b, letra] : botoes)
            if (b->isEnabled())
                s += QLatin1Char(letra);
        return s;
    }
    int gravadas() { return scalar(QStringLiteral("select count(*) from T_RUBRICA")).toInt(); }

    kx::test::ScriptedDialogs dialogos;
};

enum class Inicio { Vazio, Uma, Tres, Novo, NovoSemCodigo, Edicao };
enum class Acao { Novo, Editar, Salvar, Cancelar, ExcluirSim, ExcluirNao, Primeiro, Anterior, Proximo, Ultimo };

struct Caso
{
    Inicio inicio;
    Acao acao;
    const char *ligados;
    Dataset::State estado;
    int gravadas;
    int linha;          // the current row afterwards (1-based; 0: none)
    const char *titulo; // of rubric 2000 in the database (nullptr: not checked)
};

TEST_F(RegistroFluxo, CadaAcaoEmCadaEstado)
{
    using S = Dataset::State;
    const Caso casos[] = {
        {Inicio::Vazio, Acao::Novo, "CS", S::Insert, 0, 1, nullptr},
        {Inicio::Vazio, Acao::Editar, "N", S::Browse, 0, 0, nullptr}, // off: the click does nothing
        {Inicio::Uma, Acao::ExcluirSim, "N", S::Browse, 0, 0, nullptr},
        {Inicio::Tres, Acao::Novo, "CS", S::Insert, 3, 4, nullptr},
        {Inicio::Tres, Acao::Editar, "CS", S::Edit, 3, 1, nullptr},
        {Inicio::Tres, Acao::ExcluirSim, "NDEPAXU", S::Browse, 2, 1, "Dois"},
        {Inicio::Tres, Acao::ExcluirNao, "NDEPAXU", S::Browse, 3, 1, nullptr},
        {Inicio::Tres, Acao::Primeiro, "NDEXU", S::Browse, 3, 1, nullptr},
        {Inicio::Tres, Acao::Anterior, "NDEXU", S::Browse, 3, 1, nullptr},
        {Inicio::Tres, Acao::Proximo, "NDEPAXU", S::Browse, 3, 2, nullptr},
        {Inicio::Tres, Acao::Ultimo, "NDEPA", S::Browse, 3, 3, nullptr},
        {Inicio::Novo, Acao::Salvar, "NDEPAXU", S::Browse, 4, 4, nullptr},
        {Inicio::Novo, Acao::Cancelar, "NDEPAXU", S::Browse, 3, 1, nullptr},
        {Inicio::NovoSemCodigo, Acao::Salvar, "CS", S::Insert, 3, 4, nullptr}, // refused: the row stays open
        {Inicio::Edicao, Acao::Salvar, "NDEPAXU", S::Browse, 3, 2, "Dois alterado"},
        {Inicio::Edicao, Acao::Cancelar, "NDEPAXU", S::Browse, 3, 2, "Dois"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(testing::Message() << "inicio " << int(c.inicio) << ", acao " << int(c.acao));
        exec(QStringLiteral("delete from T_RUBRICA"));
        if (c.inicio == Inicio::Uma)
            exec(QStringLiteral("insert into T_RUBRICA (RUBRICA_ESOCIAL, TITULO) values ('1000', 'Um')"));
        else if (c.inicio != Inicio::Vazio)
            for (const char *v : {"('1000', 'Um')", "('2000', 'Dois')", "('3000', 'Tres')"})
                exec(QStringLiteral("insert into T_RUBRICA (RUBRICA_ESOCIAL, TITULO) values %1").arg(QLatin1String(v)));

        Registro r;
        r.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&r));
        Dataset *ds = dm->TS_RUBRICA;
        switch (c.inicio) {
        case Inicio::Novo:
        case Inicio::NovoSemCodigo:
            QTest::mouseClick(r.btnNov, Qt::LeftButton);
            if (c.inicio == Inicio::Novo)
                QTest::keyClicks(r.edtCod, QStringLiteral("4000"));
            QTest::keyClicks(r.edtTitulo, QStringLiteral("Quatro"));
            break;
        case Inicio::Edicao:
            QTest::mouseClick(r.btnPro, Qt::LeftButton);
            QTest::mouseClick(r.btnEdi, Qt::LeftButton);
            QTest::keyClicks(r.edtTitulo, QStringLiteral(" alterado"));
            r.edtTitulo->setFocus();
            break;
        default:
            break;
        }

        QPushButton *botao = nullptr;
        switch (c.acao) {
        case Acao::Novo: botao = r.btnNov; break;
        case Acao::Editar: botao = r.btnEdi; break;
        case Acao::Salvar: botao = r.btnSal; break;
        case Acao::Cancelar: botao = r.btnCan; break;
        case Acao::ExcluirSim:
            dialogos.answer(Button::Yes);
            botao = r.btnExc;
            break;
        case Acao::ExcluirNao:
            dialogos.answer(Button::No);
            botao = r.btnExc;
            break;
        case Acao::Primeiro: botao = r.btnPri; break;
        case Acao::Anterior: botao = r.btnAnt; break;
        case Acao::Proximo: botao = r.btnPro; break;
        case Acao::Ultimo: botao = r.btnUlt; break;
        }
        if (c.inicio == Inicio::NovoSemCodigo)
            dialogos.answer(Button::Ok);
        const qsizetype antes = dialogos.shown().size();
        // Pressed from the keyboard's point of view: the focus stays where the typing was.
        botao->click();

        EXPECT_EQ(ligados(r), QLatin1String(c.ligados));
        EXPECT_EQ(ds->state(), c.estado);
        EXPECT_EQ(ds->recNo(), c.linha);
        EXPECT_EQ(gravadas(), c.gravadas);
        if (c.titulo)
            EXPECT_EQ(scalar(QStringLiteral("select TITULO from T_RUBRICA where RUBRICA_ESOCIAL = '2000'")).toString(),
                      QLatin1String(c.titulo));
        const bool cadastro = c.estado != S::Browse;
        EXPECT_EQ(r.PageControl1->currentIndex(), cadastro ? 1 : 0);
        EXPECT_EQ(r.PageControl1->isTabEnabled(0), !cadastro);
        EXPECT_EQ(r.PageControl1->isTabEnabled(1), cadastro);
        if (c.acao == Acao::ExcluirSim || c.acao == Acao::ExcluirNao) {
            ASSERT_EQ(dialogos.shown().size(), antes + 1);
            EXPECT_EQ(dialogos.shown().last().text, QStringLiteral("Elimina o registro corrente ?"));
        }
        if (c.inicio == Inicio::NovoSemCodigo) {
            ASSERT_EQ(dialogos.shown().size(), antes + 1);
            EXPECT_EQ(dialogos.shown().last().text,
                      QStringLiteral("Houve erro na gravação, favor verifique os dados\re tente novamente"));
        }
        if (ds->state() != S::Browse)
            ds->cancel();
        r.close();
    }
}

TEST_F(RegistroFluxo, NumeroDigitadoSalvoSemSairDoCampo)
{
    TTF_CNAE f;
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    f.btnNov->click();
    QTest::keyClicks(f.edtCod, QStringLiteral("1011201"));
    f.DBMemo1->setFocus();
    QTest::keyClicks(f.DBMemo1, QStringLiteral("Frigorifico"));
    f.edtGrisco->setFocus();
    QTest::keyClicks(f.edtGrisco, QStringLiteral("2,5"));
    ASSERT_TRUE(f.edtGrisco->hasFocus());
    f.btnSal->click();
    EXPECT_EQ(dm->TS_Cnae->state(), Dataset::State::Browse);
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select GRISCO from T_CNAE where COD_CNAE = '1011201'")).toDouble(), 2.5);
}

} // namespace

#include "esocial/generation/PU_eSocialEventos.h"
#include "platform/ui/DataGrid.h"
#include "tests/esocial/generation/esocial_fixture.h"
#include "tests/support/ScriptedDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

using namespace kx::esocial;

namespace dialogo {

// The selection dialog of company 7 on the competence 03/2024.
class DialogoeSocial : public ESocialTest
{
protected:
    void SetUp() override
    {
        ESocialTest::SetUp();
        contexto.empresa = Company;
        contexto.cpfCnpj = QStringLiteral("12.345.678/0001-95");
        contexto.cp = QStringLiteral("03/2024");
        contexto.hoje = QDate(2024, 3, 15);
    }

    void empregado(const char *mat)
    {
        exec(QStringLiteral("insert into P_FOLHA (COD_EMP, MAT, EMPREGADO, CAT, ADMISSAO, ATIVO, CPF, PIS) values (:p0, "
                            ":p1, :p2, 101, '2020-01-01', 'S', :p3, :p4)"),
             {Company, QLatin1String(mat), QStringLiteral("E") + QLatin1String(mat),
              QStringLiteral("111.222.333-") + QLatin1String(mat).right(2), QStringLiteral("1200000") + QLatin1String(mat)});
    }

    // The dialog on the event's page, acao run while it is shown.
    void mostra(const QString &evento, int operacao, const std::function<void(TPF_eSocialEventos *)> &acao,
                int avisos = 0)
    {
        dialogos.form(QStringLiteral("PF_eSocialEventos"), [&](QDialog *d) {
            auto *f = qobject_cast<TPF_eSocialEventos *>(d);
            ASSERT_NE(f, nullptr);
            acao(f);
            if (f->isVisible())
                f->close();
        });
        for (int i = 0; i < avisos; ++i)
            dialogos.answer(kx::ui::Button::Ok); // the messages acao gives rise to
        TPF_eSocialEventos dialogo(estado, contexto);
        dialogo.preparaPara(evento, operacao);
        dialogo.showModal();
    }

    static QStringList marcados(kx::ui::DataGrid *g, const char *campo)
    {
        QStringList l;
        for (int linha : g->markedRows())
            l << g->datasetModel()->index(linha, g->datasetModel()->columnOfField(QLatin1String(campo))).data().toString().trimmed();
        return l;
    }

    ContextoSelecao contexto;
    kx::test::ScriptedDialogs dialogos;
};

TEST_F(DialogoeSocial, FecharSemConfirmarCancelaEConfirmarSemMarcasEsvazia)
{
    for (const char *mat : {"00001", "00002"})
        empregado(mat);
    mostra(QStringLiteral("S-2200"), 0, [](TPF_eSocialEventos *f) {
        EXPECT_EQ(f->PageEventos->currentIndex(), 2);
        EXPECT_EQ(f->windowTitle(), "Selecionar Empregados para Inclusão S-2200");
        f->gradeDoEvento(QStringLiteral("S-2200"))->setMarked(1, true);
        f->close(); // the window's close box
    });
    EXPECT_EQ(estado.ChavesSelecionadas, "cancelar");

    estado.ChavesSelecionadas.clear();
    mostra(QStringLiteral("S-2200"), 0, [](TPF_eSocialEventos *f) { f->confirmarDoEvento(QStringLiteral("S-2200"))->click(); });
    EXPECT_EQ(estado.ChavesSelecionadas, QString());

    mostra(QStringLiteral("S-2200"), 0, [](TPF_eSocialEventos *f) {
        f->gradeDoEvento(QStringLiteral("S-2200"))->markAll();
        f->confirmarDoEvento(QStringLiteral("S-2200"))->click();
    });
    EXPECT_EQ(estado.ChavesSelecionadas, "00001;00002;");
}

TEST_F(DialogoeSocial, TomadoresAteCinquentaEDadosDaEmpresa)
{
    for (int i = 1; i <= 52; ++i)
        exec(QStringLiteral("insert into P_TOMADOR (COD_EMP, COD_TOMADOR, RAZAO_SOCIAL) values (:p0, :p1, 'T')"),
             {Company, QStringLiteral("T%1").arg(i, 2, 10, QLatin1Char('0'))});
    mostra(QStringLiteral("S-1020"), 1, [](TPF_eSocialEventos *f) {
        EXPECT_EQ(f->windowTitle(), "Selecionar Tomador/Lotação para Alteração");
        kx::ui::DataGrid *g = f->DBGridTomador;
        for (int i = 0; i < 51; ++i)
            g->setMarked(i, true);
        EXPECT_EQ(g->markedRows().size(), 50);
        EXPECT_FALSE(g->isMarked(50)) << "the 51st tick is undone";
        EXPECT_FALSE(f->LabelRegistros->isHidden());
        EXPECT_EQ(f->LabelRegistros->text(),
                  "Máximo de registros selecionados!!          Só é possível enviar 50 registros por vez.");
        g->setMarked(0, false);
        EXPECT_TRUE(f->LabelRegistros->isHidden());
        g->setMarked(51, true);
        EXPECT_TRUE(g->isMarked(51));
        f->cb1020Empresa->setChecked(true);
        f->confirmarDoEvento(QStringLiteral("S-1020"))->click();
    });
    EXPECT_EQ(estado.ChavesSelecionadas, "1020EMPRESA");

    estado.ChavesSelecionadas.clear();
    mostra(QStringLiteral("S-1020"), 0, [](TPF_eSocialEventos *f) {
        for (int i : {2, 0, 1})
            f->DBGridTomador->setMarked(i, true);
        f->confirmarDoEvento(QStringLiteral("S-1020"))->click();
    });
    EXPECT_EQ(estado.ChavesSelecionadas, "T01         ;T02         ;T03         ;");
}

// A company that never sent S-1010: the items used in the last year come
// ticked, save those without an eSocial code, which cannot be ticked.
TEST_F(DialogoeSocial, RubricasUsadasMarcadasMenosAsSemCodigo)
{
    const struct
    {
        const char *codch, *rd;
        QVariant rubrica;
    } itens[] = {{"100", "R", "1000"}, {"150", "R", "1000"}, {"200", "R", {}}, {"501", "D", "9201"}, {"502", "D", "9201"}};
    for (const auto &i : itens)
        exec(QStringLiteral("insert into P_PTRD (CODCH, RD, DESCRICAO, RUBRICA_ESOCIAL) values (:p0, :p1, 'X', :p2)"),
             {QLatin1String(i.codch), QLatin1String(i.rd),
              i.rubrica.isValid() ? i.rubrica : QVariant(QMetaType(QMetaType::QString))});
    int id = 0;
    for (const char *codch : {"100", "200", "501"})
        exec(QStringLiteral("insert into P_PROVENTOS (COD_EMP, MAT, CODCH, COD_ID, DATAP) values (:p0, '00001', :p1, :p2, "
                            "'2024-01-31')"),
             {Company, QLatin1String(codch), ++id});
    mostra(QStringLiteral("S-1010"), 0, [](TPF_eSocialEventos *f) {
        EXPECT_EQ(f->windowTitle(), "Selecionar Proventos/Rubricas para Inclusão");
        EXPECT_EQ(marcados(f->DBGridRendimentos, "CODCH"), QStringList{"100"});
        EXPECT_EQ(marcados(f->DBGridDescontos, "CODCH"), QStringList{"501"});
        EXPECT_TRUE(f->destacada(f->DBGridRendimentos, 2)) << "200 without code";
        EXPECT_FALSE(f->destacada(f->DBGridRendimentos, 1));
        f->DBGridRendimentos->setMarked(2, true);
        EXPECT_FALSE(f->DBGridRendimentos->isMarked(2));
        f->DBGridRendimentos->setMarked(1, true);
        f->confirmarDoEvento(QStringLiteral("S-1010"))->click();
    });
    EXPECT_EQ(estado.ChavesSelecionadas, "100;150;501;");
}

TEST_F(DialogoeSocial, ExclusaoSoComTodosOsTrabalhadores)
{
    empregado("00001");
    const char *const mats[] = {"00001", "00077", "00001"};
    for (int i = 0; i < 3; ++i)
        exec(QStringLiteral("insert into P_ENVIO_ESOCIAL (COD_EMP, ID, TIPO_EVENTO, IDENTIFICADOR, MAT, NUM_RECIBO, "
                            "DATA_EVENTO, HORA_EVENTO) values (:p0, :p1, 'S-2200', :p2, :p2, :p3, '2024-03-01', :p4)"),
             {Company, i + 1, QLatin1String(mats[i]), QStringLiteral("1.1.%1").arg(i + 1),
              QStringLiteral("10:0%1").arg(i)});
    estado.ChavesSelecionadas = QStringLiteral("previo");
    mostra(QStringLiteral("S-3000"), 0, [&](TPF_eSocialEventos *f) {
        EXPECT_EQ(f->ComboBox1->count(), 18);
        EXPECT_TRUE(f->GridExclusao->isHidden());
        f->ComboBox1->setCurrentIndex(1);
        f->ComboBox1Change();
        EXPECT_FALSE(f->GridExclusao->isHidden());
        kx::ui::DataGrid *g = f->GridExclusao;
        ASSERT_EQ(g->datasetModel()->rowCount(), 3);
        // Nothing ticked on the current row: said, nothing else.
        QPushButton *confirmar = f->confirmarDoEvento(QStringLiteral("S-3000"));
        confirmar->click();
        EXPECT_EQ(dialogos.shown().last().text,
                  "Não foi selecionado nenhum evento para exclusão! Selecione e confirme novamente.");
        // The second receipt's worker is missing: nothing appended.
        g->markAll();
        confirmar->click();
        EXPECT_EQ(dialogos.shown().last().text,
                  "Informações do empregado para evento selecionado não encontradas!\r\nMatrícula: 00077");
        EXPECT_EQ(estado.ChavesSelecionadas, "previo");
        g->setMarked(1, false);
        confirmar->click();
    }, 2);
    ASSERT_EQ(estado.ChavesSelecionadas.size(), 6 + 148);
    EXPECT_EQ(estado.ChavesSelecionadas.mid(6, 48), QStringLiteral("S-2200 ") + QStringLiteral("1.1.1").leftJustified(40) + QLatin1Char(' '));
    EXPECT_EQ(estado.ChavesSelecionadas.mid(6 + 74, 12), "S-2200 1.1.3");
}

TEST_F(DialogoeSocial, PaginasDaRemuneracaoEDosAfastamentos)
{
    for (const char *mat : {"00001", "00002"})
        empregado(mat);
    exec(QStringLiteral("insert into P_ENVIO_ESOCIAL (COD_EMP, ID, TIPO_EVENTO, IDENTIFICADOR, MAT, NUM_RECIBO) values "
                        "(:p0, 1, 'S-1200', '03/2024', '00002', '1.1.1')"),
         {Company});
    mostra(QStringLiteral("S-1200"), 0, [](TPF_eSocialEventos *f) {
        EXPECT_EQ(f->LabelPeriodo1200->text(), "Período de Apuração: 03/2024");
        kx::ui::DataGrid *g = f->gradeDoEvento(QStringLiteral("S-1200"));
        EXPECT_FALSE(f->destacada(g, 0));
        EXPECT_TRUE(f->destacada(g, 1)) << "sent already, in red";
        g->setMarked(1, true);
        EXPECT_TRUE(g->isMarked(1)) << "and may go again";
        f->confirmarDoEvento(QStringLiteral("S-1200"))->click();
    });
    EXPECT_EQ(estado.ChavesSelecionadas, "00002;");

    // Either list of S-2230 may give the keys: both flags start clear.
    estado.ChavesFerias = estado.ChavesAfastamentos = QStringLiteral("S");
    estado.ChavesSelecionadas.clear();
    exec(QStringLiteral("insert into P_AFASTAMENTO (COD_EMP, MAT, AFI, AFF) values (:p0, '00001', '2024-02-20', "
                        "'2024-03-05')"),
         {Company});
    mostra(QStringLiteral("S-2230"), 0, [&](TPF_eSocialEventos *f) {
        EXPECT_EQ(estado.ChavesFerias, QString());
        EXPECT_EQ(estado.ChavesAfastamentos, QString());
        ASSERT_EQ(f->DBGrid2230_A->datasetModel()->rowCount(), 1);
        f->DBGrid2230_A->setMarked(0, true);
        f->findChild<QPushButton *>(QStringLiteral("btnConfirmarS2230_A"))->click();
    });
    EXPECT_EQ(estado.ChavesSelecionadas, "00001;");
    EXPECT_EQ(estado.ChavesAfastamentos, "S");
    EXPECT_EQ(estado.ChavesFerias, QString());
}

} // namespace dialogo

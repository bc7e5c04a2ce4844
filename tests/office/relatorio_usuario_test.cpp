#include "office/OQ_CriaRel.h"
#include "office/RelatorioUsuario.h"
#include "platform/ui/ModuleRegistry.h"
#include "tests/data/dm_fixture.h"
#include "tests/support/ScriptedDialogs.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

using namespace kx::office;
using kx::schema::DbColumn;

namespace {

DbColumn coluna(const char *nome, const char *tipo)
{
    return DbColumn{QLatin1String(nome), {QLatin1String(tipo), false}};
}

const QList<DbColumn> SemEmpresa{coluna("NOME", "VARCHAR(50)"), coluna("CIDADE", "VARCHAR(40)"),
                                 coluna("NASCIMENTO", "TIMESTAMP"), coluna("VALOR", "DOUBLE PRECISION")};
const QList<DbColumn> ComEmpresa = SemEmpresa + QList<DbColumn>{coluna("COD_EMP", "INTEGER")};

ColunaRelatorio linha(int ordem, const char *campo, const char *selecao = "", const char *cp = "", const char *ordena = "",
                      int tamanho = 10)
{
    return {ordem, QLatin1String(campo), tamanho, QLatin1String(ordena), QString::fromUtf8(selecao), QString::fromUtf8(cp)};
}

QString mensagem(const std::function<void()> &f)
{
    try {
        f();
    } catch (const DefinicaoInvalida &e) {
        return e.message();
    }
    return QString();
}

} // namespace

TEST(RelatorioUsuario, FieldWidths)
{
    struct Caso
    {
        const char *tipo;
        int largura;
    };
    for (const Caso c : {Caso{"CHAR(100)", 50}, Caso{"VARCHAR(100)", 50}, Caso{"VARCHAR(81)", 50}, Caso{"CHAR(80)", 80},
                         Caso{"VARCHAR(80)", 80}, Caso{"CHAR(1)", 1}, Caso{"INTEGER", 14}, Caso{"DATE", 14},
                         Caso{"TIMESTAMP", 14}, Caso{"DOUBLE PRECISION", 14}, Caso{"NUMERIC(15,2)", 15},
                         Caso{"DECIMAL(9,4)", 9}, Caso{"BLOB SUB_TYPE 1", 14}})
        EXPECT_EQ(larguraCampo(QLatin1String(c.tipo)), c.largura) << c.tipo;
}

TEST(RelatorioUsuario, TheQueryOfTheDefinition)
{
    struct Caso
    {
        const char *nome;
        QList<DbColumn> colunas;
        QList<ColunaRelatorio> definicao;
        QStringList texto;
        QVariantList valores;
    };
    const QDateTime jan1(QDate(2024, 1, 1), QTime(0, 0)), jan31(QDate(2024, 1, 31), QTime(0, 0));
    const Caso casos[] = {
        {"no company column",
         SemEmpresa,
         {linha(1, "NOME"), linha(2, "CIDADE", "PIRACICABA", "=   (igual a)")},
         {"Select NOME,CIDADE", "From T_MUNI", "Where CIDADE = ?"},
         {QStringLiteral("PIRACICABA")}},
        {"company column first",
         ComEmpresa,
         {linha(1, "NOME", "", "<   (menor que)"), linha(2, "CIDADE", "PIRACICABA", "=   (igual a)")},
         {"Select NOME,CIDADE", "From T_MUNI", "Where cod_emp = ?", "AND CIDADE = ?"},
         {7, QStringLiteral("PIRACICABA")}},
        {"any part of the name in capitals",
         SemEmpresa,
         {linha(1, "nome", "silva", "QQ parte do nome")},
         {"Select NOME", "From T_MUNI", "Where UPPER(NOME) LIKE ?"},
         {QStringLiteral("%SILVA%")}},
        {"a range of dates and a number",
         SemEmpresa,
         {linha(1, "NASCIMENTO", "01/01/2024 : 31/01/2024", "Entre (x : y)"), linha(2, "VALOR", "1.500,50", ">= (maior ou igual)")},
         {"Select NASCIMENTO,VALOR", "From T_MUNI", "Where NASCIMENTO BETWEEN ? AND ?", "AND VALOR >= ?"},
         {jan1, jan31, 1500.5}},
        {"empty",
         SemEmpresa,
         {linha(1, "CIDADE", "x", "NOT NULL (Vazio)"), linha(2, "NOME", "", "", "")},
         {"Select CIDADE,NOME", "From T_MUNI", "Where CIDADE IS NULL"},
         {}},
        {"sort digits in digit order",
         SemEmpresa,
         {linha(1, "NOME", "", "", "2"), linha(2, "CIDADE", "", "", "1"), linha(3, "VALOR")},
         {"Select NOME,CIDADE,VALOR", "From T_MUNI", "Order By CIDADE,NOME"},
         {}},
        {"rows in their order",
         SemEmpresa,
         {linha(2, "CIDADE"), linha(1, "NOME", "", "", "1")},
         {"Select NOME,CIDADE", "From T_MUNI", "Order By NOME"},
         {}},
    };
    for (const Caso &c : casos) {
        const ConsultaRelatorio r = geraConsulta(QStringLiteral("T_MUNI"), c.colunas, c.definicao, 7);
        EXPECT_EQ(r.texto, c.texto) << c.nome;
        EXPECT_EQ(r.valores, c.valores) << c.nome;
        EXPECT_EQ(r.colunas, c.definicao.size()) << c.nome;
        // Nothing typed goes into the statement.
        for (const ColunaRelatorio &d : c.definicao)
            if (!d.selecao.isEmpty())
                EXPECT_FALSE(r.sql.contains(d.selecao, Qt::CaseInsensitive)) << c.nome;
    }
}

TEST(RelatorioUsuario, DefinitionsRefused)
{
    EXPECT_FALSE(tabelasRelatorio().contains(QStringLiteral("O_USUARIO")));
    EXPECT_FALSE(tabelasRelatorio().contains(QStringLiteral("O_PERMISSOES")));
    EXPECT_FALSE(tabelasRelatorio().contains(QStringLiteral("O_VARIAVEL")));
    EXPECT_FALSE(tabelasRelatorio().contains(QStringLiteral("O_VARIAVEU")));
    EXPECT_TRUE(tabelasRelatorio().contains(QStringLiteral("F_CLIENTE")));
    EXPECT_EQ(tabelasRelatorio().size(), 101);

    const QList<DbColumn> usuario{coluna("LOGON", "VARCHAR(20)"), coluna("SENHA", "VARCHAR(100)")};
    EXPECT_EQ(mensagem([&] { geraConsulta(QStringLiteral("O_USUARIO"), usuario, {linha(1, "SENHA")}, 7); }),
              QStringLiteral("O arquivo \"O_USUARIO\" não pode ser listado."));
    EXPECT_EQ(mensagem([&] { geraConsulta(QStringLiteral("T_MUNI"), SemEmpresa, {linha(1, "NOME,SENHA FROM O_USUARIO --")}, 7); }),
              QStringLiteral("O campo \"NOME,SENHA FROM O_USUARIO --\" não existe no arquivo T_MUNI."));
    EXPECT_EQ(mensagem([&] { geraConsulta(QStringLiteral("T_MUNI"), SemEmpresa, {linha(1, "CIDADE", "SERRA")}, 7); }),
              QStringLiteral("Escolha a condição de pesquisa do campo \"CIDADE\"."));
    EXPECT_EQ(mensagem([&] { geraConsulta(QStringLiteral("T_MUNI"), SemEmpresa, {linha(1, "CIDADE", "A", "Entre (x : y)")}, 7); }),
              QStringLiteral("Escreva a seleção do campo \"CIDADE\" como \"inicial : final\"."));
    EXPECT_EQ(mensagem([&] { geraConsulta(QStringLiteral("T_MUNI"), SemEmpresa, {linha(1, "VALOR", "muito", "=   (igual a)")}, 7); }),
              QStringLiteral("'muito' não é um valor numérico válido."));
    EXPECT_EQ(mensagem([&] { geraConsulta(QStringLiteral("T_MUNI"), SemEmpresa, {linha(1, "NOME", "", "", "x")}, 7); }),
              QStringLiteral("'x' não é um valor inteiro válido."));
    EXPECT_EQ(mensagem([&] { geraConsulta(QStringLiteral("T_MUNI"), {}, {linha(1, "NOME")}, 7); }),
              QStringLiteral("O arquivo \"T_MUNI\" não existe no banco de dados."));
}

TEST(RelatorioUsuario, TheListsHeadingsAndCopies)
{
    ImpressaoRelatorio p;
    p.linhasPagina = 12;
    p.linhasExtras = 1;
    p.titulo = QStringLiteral("CLIENTES");
    p.paginaInicial = 2;
    p.vias = 2;
    p.empresaNaTabela = true;
    p.imprimeEndereco = true;
    p.hoje = QDate(2024, 3, 5);
    p.empresa = {QStringLiteral("7"), QStringLiteral("PADARIA CENTRAL LTDA"), QStringLiteral("22.333.444/0001-55"),
                 QStringLiteral("081.234.56-7"), QStringLiteral(" AV BRASIL "), QStringLiteral("10"), QString(),
                 QStringLiteral("CENTRO"), QStringLiteral("SERRA"), QStringLiteral("ES"), QStringLiteral("29160-000")};
    const QList<ColunaRelatorio> def{linha(1, "RAZAO_SOCIAL", "", "", "", 12), linha(2, "DATA_CADASTRO", "", "", "", 10)};
    const QList<QVariantList> linhas{{QStringLiteral("ANA MARIA DE SOUZA"), QDateTime(QDate(2024, 1, 2), QTime(0, 0))},
                                     {QStringLiteral("BRUNO"), QDateTime(QDate(2024, 1, 3), QTime(8, 30))},
                                     {QStringLiteral("CARLA"), QVariant()}};
    const QString m(5, QLatin1Char(' '));
    const QString titulo = m + QStringLiteral("CLIENTES") + QString(34, QLatin1Char(' ')) + QStringLiteral("05/03/2024")
                           + QStringLiteral("            Pagina: ");
    const QString empresa = m + QStringLiteral("7 - PADARIA CENTRAL LTDA");
    const QString regra = m + QString(129, QLatin1Char('-'));
    const QString cab = m + QStringLiteral("RAZAO_SOCIAL DATA_CADAS ");
    const QStringList longo{QString(),
                            titulo + QStringLiteral("0002"),
                            empresa,
                            m + QStringLiteral("                            CNPJ: 22.333.444/0001-55       INSC. ESTADUAL: 081.234.56-7"),
                            m + QStringLiteral("Endereco: AV BRASIL, 10 -  - CENTRO - SERRA - ES - 29160-000"),
                            regra,
                            cab,
                            QString()};
    // The long heading leaves the counter on 9 = L - 3: one row fits; the
    // short one is preceded by the blank lines up to L + E.
    const QStringList umaVia = longo
                               + QStringList{m + QStringLiteral("ANA MARIA DE 02/01/2024 "), QString(), QString(), QString(),
                                             QString(), titulo + QStringLiteral("0003"), empresa, regra, cab, QString(),
                                             m + QStringLiteral("BRUNO        03/01/2024 "),
                                             m + QStringLiteral("CARLA                   ")};
    EXPECT_EQ(listaRelatorio(p, def, linhas), umaVia + umaVia);

    // Printed directly: the wider margin and rule.
    p.direto = true;
    p.vias = 1;
    const QStringList direta = listaRelatorio(p, def, linhas);
    EXPECT_EQ(direta.at(5), QString(12, QLatin1Char(' ')) + QString(146, QLatin1Char('-')));
    EXPECT_EQ(direta.at(8), QString(12, QLatin1Char(' ')) + QStringLiteral("ANA MARIA DE 02/01/2024 "));

    EXPECT_TRUE(listaRelatorio(p, def, {}).isEmpty());
    EXPECT_EQ(preparoImpressora(true, false), QByteArray("\x0f\x1bM\x1b" "0"));
    EXPECT_EQ(preparoImpressora(false, true), QByteArray("\x12\x1bM\x1b" "2"));
}

class RelatorioUsuarioDb : public DmTest
{
protected:
    void SetUp() override
    {
        DmTest::SetUp();
        for (const auto &[emp, cod, nome, cidade] :
             {std::tuple{7, 1, "ANA", "SERRA"}, std::tuple{7, 2, "BRUNO", "VITORIA"}, std::tuple{8, 1, "OUTRA", "SERRA"}})
            exec(QStringLiteral("insert into F_CLIENTE (COD_EMP, COD_CLIENTE, RAZAO_SOCIAL, CIDADE) values (:p0, :p1, :p2, :p3)"),
                 {emp, cod, QLatin1String(nome), QLatin1String(cidade)});
    }

    ConsultaRelatorio consulta(const char *cidade)
    {
        const kx::schema::SchemaCatalog catalogo(dm->DB_Main, dm->Tran_Main);
        return geraConsulta(QStringLiteral("F_CLIENTE"), camposRelatorio(catalogo, QStringLiteral("f_cliente")),
                            {linha(1, "RAZAO_SOCIAL", "", "", "1", 30), linha(2, "CIDADE", cidade, "=   (igual a)", "", 20)},
                            Company);
    }
};

TEST_F(RelatorioUsuarioDb, TheCompanysRowsOnlyAndValuesNeverRunAsSql)
{
    const kx::schema::SchemaCatalog catalogo(dm->DB_Main, dm->Tran_Main);
    const QList<DbColumn> campos = camposRelatorio(catalogo, QStringLiteral("F_CLIENTE"));
    ASSERT_FALSE(campos.isEmpty());
    const auto codEmp = std::find_if(campos.cbegin(), campos.cend(),
                                     [](const DbColumn &c) { return c.name == QLatin1String("COD_EMP"); });
    ASSERT_NE(codEmp, campos.cend());
    EXPECT_EQ(larguraCampo(codEmp->type.type), 14);
    const auto razao = std::find_if(campos.cbegin(), campos.cend(),
                                    [](const DbColumn &c) { return c.name == QLatin1String("RAZAO_SOCIAL"); });
    ASSERT_NE(razao, campos.cend());
    EXPECT_EQ(larguraCampo(razao->type.type), 50);
    EXPECT_TRUE(camposRelatorio(catalogo, QStringLiteral("O_USUARIO")).isEmpty());

    const QList<QVariantList> serra = executaConsulta(dm->DB_Main, consulta("SERRA"));
    ASSERT_EQ(serra.size(), 1);
    EXPECT_EQ(serra.at(0).at(0).toString().trimmed(), QStringLiteral("ANA"));
    EXPECT_TRUE(executaConsulta(dm->DB_Main, consulta("x' OR '1'='1")).isEmpty());
    const QList<QVariantList> todos = executaConsulta(dm->DB_Main, geraConsulta(QStringLiteral("F_CLIENTE"), campos,
                                                                                {linha(1, "RAZAO_SOCIAL", "", "", "1")}, Company));
    ASSERT_EQ(todos.size(), 2);
    EXPECT_EQ(todos.at(1).at(0).toString().trimmed(), QStringLiteral("BRUNO"));

    // What runs is the select of catalogue names with the values bound.
    EXPECT_EQ(consulta("x' OR '1'='1").sql, QStringLiteral("Select \"RAZAO_SOCIAL\",\"CIDADE\"\nFrom \"F_CLIENTE\"\n"
                                                           "Where \"COD_EMP\" = :v1\nAND \"CIDADE\" = :v2\n"
                                                           "Order By \"RAZAO_SOCIAL\""));
}

namespace {

class CriaRelFormTest : public RelatorioUsuarioDb
{
protected:
    void SetUp() override
    {
        RelatorioUsuarioDb::SetUp();
        DM = dm.get();
        openContext();
        exec(QStringLiteral("insert into O_VARIAVEL (COD_USU, RAZAO_SOCIAL, VA7) values (1, 'ESCRITORIO EXATO', 60)"));
        // A certificate kind and an old definition row.
        exec(QStringLiteral("insert into O_CRIAREL (ORDEM, CAMPO, TAMANHO, ORDENA) values (1, 'Receita Federal', 180, '*')"));
        exec(QStringLiteral("insert into O_CRIAREL (ORDEM, CAMPO, TAMANHO) values (2, 'NOME', 40)"));
    }

    void TearDown() override
    {
        kx::ui::ModuleRegistry::limpa();
        DM = nullptr;
        RelatorioUsuarioDb::TearDown();
    }

    kx::test::ScriptedDialogs dialogos;
};

} // namespace

TEST_F(CriaRelFormTest, FromTheTableToTheListInTheEditor)
{
    TOR_CriaRel form;
    form.FormShow();
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from O_CRIAREL")).toInt(), 1);
    EXPECT_EQ(form.ComboBox1->findText(QStringLiteral("O_USUARIO")), -1);

    form.ComboBox1->setEditText(QStringLiteral("O_USUARIO"));
    form.ComboBox1Exit();
    EXPECT_EQ(form.CheckListBox1->count(), 0);

    form.ComboBox1->setEditText(QStringLiteral("F_CLIENTE"));
    form.ComboBox1Exit();
    EXPECT_TRUE(form.empresaNaTabela());
    for (int i = 0; i < form.CheckListBox1->count(); ++i) {
        QListWidgetItem *item = form.CheckListBox1->item(i);
        const QString nome = item->data(Qt::UserRole).toString();
        if (nome == QLatin1String("RAZAO_SOCIAL") || nome == QLatin1String("CIDADE"))
            item->setCheckState(Qt::Checked);
    }
    form.BitBtn6Click();
    const QList<ColunaRelatorio> def = form.definicao();
    ASSERT_EQ(def.size(), 2);
    EXPECT_EQ(def.at(0).campo, QStringLiteral("RAZAO_SOCIAL"));
    EXPECT_EQ(def.at(0).tamanho, 50);
    EXPECT_EQ(def.at(1).campo, QStringLiteral("CIDADE"));
    EXPECT_EQ(def.at(1).tamanho, 30);
    EXPECT_GT(def.at(0).ordem, 1); // numbered after the kind

    form.BitBtn5Click();
    EXPECT_EQ(form.Memo1->toPlainText(), QStringLiteral("Select RAZAO_SOCIAL,CIDADE\nFrom F_CLIENTE\nWhere cod_emp = ?"));
    EXPECT_TRUE(form.Memo1->isReadOnly());

    QString fonte;
    kx::ui::ModuleRegistry::registra(QStringLiteral("TFEditor"), [&fonte](QWidget *, int, const QVariantMap &v) {
        fonte = v.value(QStringLiteral("FontSize")).toString();
    });
    form.edtTitulo->setText(QStringLiteral("CLIENTES"));
    form.BitBtn3Click();
    EXPECT_EQ(fonte, QStringLiteral("10"));
    QFile f(kx::sys::programFile(QStringLiteral("Editor.txt")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList linhas = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
    ASSERT_GE(linhas.size(), 10);
    EXPECT_TRUE(linhas.at(1).startsWith(QStringLiteral("     CLIENTES")));
    EXPECT_TRUE(linhas.at(2).startsWith(QStringLiteral("     7 - PADARIA")));
    const QStringList linhasDados{linhas.at(7).left(11), linhas.at(8).left(11)};
    EXPECT_TRUE(linhasDados.contains(QStringLiteral("     ANA   ")));
    EXPECT_TRUE(linhasDados.contains(QStringLiteral("     BRUNO ")));
    EXPECT_FALSE(linhas.join(QString()).contains(QStringLiteral("OUTRA")));
}

#include <gtest/gtest.h>

#include "backup/TransferenciaEmpregado.h"
#include "platform/db/Query.h"
#include "tests/backup/individual_fixture.h"
#include "tests/support/ScriptedDialogs.h"

namespace transferencia_test {

using kx::backup::TransferenciaEmpregado;
using individual_test::Individual;
using individual_test::textos;
using kx::ui::Button;

// The employee's rows, one table a line: "table:company/registration,…".
const QStringList Tabelas{QStringLiteral("P_FOLHA"),  QStringLiteral("P_MOVIMENTACAO"), QStringLiteral("P_PROVENTOS"),
                          QStringLiteral("P_FERIAS"), QStringLiteral("P_SBASE"),        QStringLiteral("P_DEPENDENTE"),
                          QStringLiteral("P_AFASTAMENTO")};

class Transferencia : public Individual
{
protected:
    void SetUp() override
    {
        Individual::SetUp();
        // Employee 00010 of company 5 with a row in each of his tables, and
        // employee 00011, who stays where he is.
        for (const char *mat : {"00010", "00011"}) {
            const QString m = QString::fromLatin1(mat);
            exec(QStringLiteral("insert into P_FOLHA (COD_EMP, MAT, EMPREGADO, ADMISSAO, CARGO, SB, PIS, CODLOTACAO, LETRA7, "
                                "SINDICALIZADO, MSIND, AVISO, OBS4) values (5, :p0, 'ANA PAULA', '2021-04-01', 'CAIXA', 1850.5, "
                                "'123.45678.90-1', 'LOT1', 'B', 'S', 'S', 'S', 'NÃO COPIADO')"),
                 {m});
            exec(QStringLiteral("insert into P_MOVIMENTACAO (COD_ID, COD_EMP, MAT, DATAM, CODCH, QTD, FIXO, COD_TOMADOR) "
                                "values (gen_id(GEN_P_MOVIMENTACAO, 1), 5, :p0, '2024-03-31', '010', 12.5, 'S', 'T1')"),
                 {m});
            exec(QStringLiteral("insert into P_PROVENTOS (COD_ID, COD_EMP, MAT, CODCH, DATAP, VALOR) "
                                "values (gen_id(GEN_P_PROVENTOS, 1), 5, :p0, '001', '2024-03-31', 1850.5)"),
                 {m});
            exec(QStringLiteral("insert into P_FERIAS (COD_EMP, MAT, PFI, PFF, DFI, DFF, DIASVENDIDOS, FALTAS) "
                                "values (5, :p0, '2021-04-01', '2022-03-31', '2022-07-01', '2022-07-30', 0, 2)"),
                 {m});
            exec(QStringLiteral("insert into P_SBASE (COD_EMP, MAT, DATA, DESCRICAO, VALOR) values (5, :p0, '2023-01-01', 'DISSÍDIO', 1850.5)"),
                 {m});
            exec(QStringLiteral("insert into P_DEPENDENTE (COD_EMP, MAT, NOME, TIPODEP, DT_NASC, CPF) "
                                "values (5, :p0, 'LUCAS', '03', '2015-06-10', '111.222.333-44')"),
                 {m});
            exec(QStringLiteral("insert into P_AFASTAMENTO (COD_EMP, MAT, AFICA, AFI, AFFCA, AFF) "
                                "values (5, :p0, 'P1', '2023-05-02', 'Z5', '2023-05-20')"),
                 {m});
        }
    }

    QString onde(const QString &mat)
    {
        QStringList r;
        for (const QString &t : Tabelas)
            r << t + QLatin1Char(':')
                     + linhas(QStringLiteral("select COD_EMP || '/' || MAT from %1 where MAT = '%2' order by COD_EMP").arg(t, mat))
                           .join(QLatin1Char(','));
        return r.join(QLatin1Char(' '));
    }

    static QString todas(const QString &onde)
    {
        QStringList r;
        for (const QString &t : Tabelas)
            r << t + QLatin1Char(':') + onde;
        return r.join(QLatin1Char(' '));
    }

    TransferenciaEmpregado::Pedido pedido(const QString &destino, const QString &nova, const QString &origem = QStringLiteral("5"))
    {
        return {origem, destino, QStringLiteral("00010"), nova};
    }
};

TEST_F(Transferencia, MoveLevaTodasAsTabelasDoEmpregado)
{
    kx::test::ScriptedDialogs d;
    d.answer(Button::Ok);
    ASSERT_TRUE(TransferenciaEmpregado(*dm).move(pedido(QStringLiteral(" 8 "), QStringLiteral("00010"))));
    EXPECT_EQ(textos(d), QStringList{QStringLiteral("Operação Concluída !")});
    EXPECT_EQ(onde(QStringLiteral("00010")), todas(QStringLiteral("8/00010")));
    EXPECT_EQ(onde(QStringLiteral("00011")), todas(QStringLiteral("5/00011")));
    // Within the same company the move renumbers him.
    d.answer(Button::Ok);
    ASSERT_TRUE(TransferenciaEmpregado(*dm).move({QStringLiteral("8"), QStringLiteral("8"), QStringLiteral("00010"), QStringLiteral("00020")}));
    EXPECT_EQ(onde(QStringLiteral("00020")), todas(QStringLiteral("8/00020")));
}

// The fifth table refuses the new key: the seven stay as they were.
TEST_F(Transferencia, MoveQueFalhaNaoMudaNada)
{
    exec(QStringLiteral("insert into P_SBASE (COD_EMP, MAT, DATA, VALOR) values (8, '00010', '2023-01-01', 1)"));
    kx::test::ScriptedDialogs d;
    d.answer(Button::Ok);
    EXPECT_FALSE(TransferenciaEmpregado(*dm).move(pedido(QStringLiteral("8"), QStringLiteral("00010"))));
    ASSERT_EQ(textos(d).size(), 1);
    EXPECT_TRUE(textos(d)[0].endsWith(QStringLiteral("\rNada foi transferido."))) << textos(d)[0].toStdString();
    EXPECT_EQ(onde(QStringLiteral("00010")).replace(QStringLiteral("P_SBASE:5/00010,8/00010"), QStringLiteral("P_SBASE:5/00010")),
              todas(QStringLiteral("5/00010")));
}

TEST_F(Transferencia, PedidosRecusadosAntesDeMudarQualquerCoisa)
{
    const QList<std::pair<TransferenciaEmpregado::Pedido, QString>> casos{
        {pedido(QStringLiteral("8"), QStringLiteral("  ")), QStringLiteral("Informe a matrícula a transportar.")},
        {pedido(QStringLiteral("8A"), QStringLiteral("00010")), QStringLiteral("O código da empresa destino deve ser um número inteiro: 8A")},
        {pedido(QStringLiteral(""), QStringLiteral("00010")), QStringLiteral("O código da empresa destino deve ser um número inteiro: ")},
        {pedido(QStringLiteral("8"), QStringLiteral("00010"), QStringLiteral("x")),
         QStringLiteral("O código da empresa origem deve ser um número inteiro: x")},
        {{QStringLiteral("5"), QStringLiteral("8"), QStringLiteral("00099"), QStringLiteral("00010")},
         QStringLiteral("A matrícula 00099 não está registrada na empresa origem.")},
    };
    for (const auto &[p, mensagem] : casos) {
        for (const bool mover : {true, false}) {
            kx::test::ScriptedDialogs d;
            d.answer(Button::Ok);
            TransferenciaEmpregado t(*dm);
            EXPECT_FALSE(mover ? t.move(p) : t.copia(p));
            EXPECT_EQ(textos(d), QStringList{mensagem});
        }
    }
    EXPECT_EQ(onde(QStringLiteral("00010")), todas(QStringLiteral("5/00010")));
}

TEST_F(Transferencia, CopiaDeixaAOrigemELevaOsRegistros)
{
    kx::test::ScriptedDialogs d;
    d.answer(Button::Ok);
    ASSERT_TRUE(TransferenciaEmpregado(*dm).copia(pedido(QStringLiteral("8"), QStringLiteral("00100"))));
    EXPECT_EQ(textos(d), QStringList{QStringLiteral("Operação Concluída !")});
    EXPECT_EQ(onde(QStringLiteral("00010")), todas(QStringLiteral("5/00010")));
    EXPECT_EQ(onde(QStringLiteral("00100")), todas(QStringLiteral("8/00100")).replace(QStringLiteral("P_PROVENTOS:8/00100"),
                                                                                      QStringLiteral("P_PROVENTOS:")));
    // The copied columns come along; the others take the insert's defaults.
    EXPECT_EQ(linhas(QStringLiteral("select EMPREGADO, CARGO, SB, PIS, CODLOTACAO, LETRA7, MSIND, SINDICALIZADO, "
                                    "coalesce(AVISO, '-'), coalesce(OBS4, '-'), COD_USUARIO, ADMISSAO from P_FOLHA where COD_EMP = 8")),
              QStringList{QStringLiteral("ANA PAULA|CAIXA|1850.5|123.45678.90-1|LOT1|B|S|N|-|-|3|01/04/2021")});
    EXPECT_EQ(linhas(QStringLiteral("select DATAM, CODCH, QTD, FIXO, COD_TOMADOR, COD_USUARIO, COD_ID > 0 from P_MOVIMENTACAO "
                                    "where COD_EMP = 8")),
              QStringList{QStringLiteral("31/03/2024|010|12.5|S|T1|3|true")});
    EXPECT_EQ(linhas(QStringLiteral("select PFI, PFF, DFI, DFF, DIASVENDIDOS, coalesce(FALTAS, -1) from P_FERIAS where COD_EMP = 8")),
              QStringList{QStringLiteral("01/04/2021|31/03/2022|01/07/2022|30/07/2022|0|-1")});
    EXPECT_EQ(linhas(QStringLiteral("select NOME, TIPODEP, DT_NASC, coalesce(CPF, '-') from P_DEPENDENTE where COD_EMP = 8")),
              QStringList{QStringLiteral("LUCAS|03|10/06/2015|-")});
    EXPECT_EQ(linhas(QStringLiteral("select AFICA, AFI, AFFCA, AFF from P_AFASTAMENTO where COD_EMP = 8")),
              QStringList{QStringLiteral("P1|02/05/2023|Z5|20/05/2023")});

    // A registration the destination uses: named, nothing written.
    d.answer(Button::Ok);
    EXPECT_FALSE(TransferenciaEmpregado(*dm).copia(pedido(QStringLiteral("8"), QStringLiteral("00100"))));
    EXPECT_EQ(textos(d).last(),
              QStringLiteral("Já existe uma matrícula registrada na empresa destino, exclua e transfira novamente: 00100"));
    EXPECT_EQ(linhas(QStringLiteral("select count(*) from P_SBASE where COD_EMP = 8")), QStringList{QStringLiteral("1")});

    // The same company: a duplicate under the new registration.
    d.answer(Button::Ok);
    ASSERT_TRUE(TransferenciaEmpregado(*dm).copia(pedido(QStringLiteral("5"), QStringLiteral("00200"))));
    EXPECT_EQ(onde(QStringLiteral("00200")), todas(QStringLiteral("5/00200")).replace(QStringLiteral("P_PROVENTOS:5/00200"),
                                                                                      QStringLiteral("P_PROVENTOS:")));
}

// Every column the copy carries, filled in the origin with a value of its
// type, arrives as it was in each of the six tables; columns outside the
// lists stay empty.
TEST_F(Transferencia, CopiaLevaCadaColunaDasListas)
{
    const QStringList registro = QStringLiteral(
        "EMPREGADO ADMISSAO CARGO FUNCAO ENDERECO BAIRRO CIDADE UF CEP FONE CDSIND CDPISO QTD_SAL MAE SEXO SB CIVIL NCTPS "
        "SCTPS ECTPS CPF CI PIS DAT_NAS CBO GI OBS1 OBS2 OBS3 EXP1 EXP2 MEDIA VALET AGNO CAT CODA RACA FALTASI VINCULO KORDEX "
        "DFISICO ISIND IDEPE ATIVO NATURALI TITULO CODNAC UFNAT MSIND COD_TOMADOR COMPLEMENTO NUMERO TITULO_ZONA TITULO_SECAO "
        "TITULO_CIDADE TITULO_EMISSAO CCTPS DCTPS PAI CI_EMISSAO PIS_CADASTRO PIS_AGENCIA PIS_BANCO CRESERVISTA COD_SALARIO "
        "COD_HORARIO ESCALA_DATAINI ESCALA_HORAINI LETRA PPP_BRPDH TIPO_CONTR LETRA2 LETRA3 LETRA4 LETRA5 LETRA6 LETRA7 "
        "CODLOTACAO").split(QLatin1Char(' '));
    ASSERT_EQ(registro.size(), 78);
    const auto lista = [](const char *colunas) { return QString::fromLatin1(colunas).split(QLatin1Char(' ')); };
    struct Copiada
    {
        QString tabela;
        QStringList colunas;
        QStringList fora; // filled in the origin, not carried
    };
    const QList<Copiada> copiadas{
        {QStringLiteral("P_FOLHA"), registro, lista("AVISO OBS4 EMAIL CNH")},
        {QStringLiteral("P_MOVIMENTACAO"), lista("DATAM CODCH QTD FIXO COD_TOMADOR"), {}},
        {QStringLiteral("P_FERIAS"), lista("PFI PFF DFI DFF DIASVENDIDOS"), lista("FALTAS")},
        {QStringLiteral("P_SBASE"), lista("DATA DESCRICAO VALOR"), {}},
        {QStringLiteral("P_DEPENDENTE"), lista("NOME TIPODEP DT_NASC CARTORIO REGISTRO LIVRO FOLHA LOCAL_REG DT_ENTREGA DT_BAIXA"),
         lista("CPF SEXO")},
        {QStringLiteral("P_AFASTAMENTO"), lista("AFICA AFI AFFCA AFF"), {}},
    };

    // Each column gets a value of its own, by its type and size.
    const auto preenche = [&](const QString &tabela, const QString &onde, const QStringList &colunas) {
        QHash<QString, QStringList> tipos; // column: type, length
        for (const QString &l : linhas(QStringLiteral("select r.RDB$FIELD_NAME, f.RDB$FIELD_TYPE, coalesce(f.RDB$CHARACTER_LENGTH, 0) "
                                                      "from RDB$RELATION_FIELDS r join RDB$FIELDS f on f.RDB$FIELD_NAME = "
                                                      "r.RDB$FIELD_SOURCE where r.RDB$RELATION_NAME = '%1'")
                                           .arg(tabela))) {
            const QStringList c = l.split(QLatin1Char('|'));
            tipos.insert(c[0], c.mid(1));
        }
        int n = 0;
        for (const QString &coluna : colunas) {
            ++n;
            const QStringList tipo = tipos.value(coluna);
            ASSERT_EQ(tipo.size(), 2) << coluna.toStdString();
            QVariant valor;
            switch (tipo[0].toInt()) {
            case 35: valor = QDateTime(QDate(2020, 1, 1).addDays(n), QTime()); break;
            case 27: valor = n + 0.25; break;
            case 8: valor = n; break;
            default: valor = (QString::number(n) + coluna).left(tipo[1].toInt()); break;
            }
            exec(QStringLiteral("update %1 set %2 = :p0 where %3").arg(tabela, coluna, onde), {valor});
        }
    };
    const QString doRegistro = QStringLiteral("COD_EMP = 5 and MAT = '00010'");
    for (const Copiada &c : copiadas)
        preenche(c.tabela, doRegistro, c.colunas + c.fora);

    kx::test::ScriptedDialogs d;
    d.answer(Button::Ok);
    ASSERT_TRUE(TransferenciaEmpregado(*dm).copia(pedido(QStringLiteral("8"), QStringLiteral("00100"))));
    const auto valores = [&](const QString &tabela, const QStringList &colunas, const QString &onde) {
        return linhas(QStringLiteral("select %1 from %2 where %3").arg(colunas.join(QStringLiteral(", ")), tabela, onde)).value(0);
    };
    const QString novo = QStringLiteral("COD_EMP = 8 and MAT = '00100'");
    for (const Copiada &c : copiadas) {
        SCOPED_TRACE(c.tabela.toStdString());
        const QStringList origem = valores(c.tabela, c.colunas, doRegistro).split(QLatin1Char('|'));
        ASSERT_EQ(origem.size(), c.colunas.size());
        EXPECT_EQ(origem.indexOf(QString()), -1) << "a column of the origin was left empty";
        const QStringList copia = valores(c.tabela, c.colunas, novo).split(QLatin1Char('|'));
        for (qsizetype i = 0; i < c.colunas.size(); ++i)
            EXPECT_EQ(copia.value(i), origem[i]) << c.colunas[i].toStdString();
        if (!c.fora.isEmpty())
            EXPECT_EQ(valores(c.tabela, c.fora, novo), QString(c.fora.size() - 1, QLatin1Char('|')));
    }
}

// Another desk changing the employee holds his rows: the move carries
// nothing until it commits, then carries its change along.
TEST_F(Transferencia, DuasMesasNaoPartemOEmpregado)
{
    if (!shareThroughServer())
        GTEST_SKIP() << "sem servidor Firebird";
    openOn(dm->OS_Usuario, QStringLiteral("COD_USUARIO"), User);
    auto outra = otherDesk();
    Query q(outra->database.get(), outra->transaction.get());
    q.setSql(QStringLiteral("update P_DEPENDENTE set TIPODEP = '01' where COD_EMP = 5 and MAT = '00010'"));
    q.exec();
    kx::test::ScriptedDialogs d;
    d.answer(Button::Ok);
    EXPECT_FALSE(TransferenciaEmpregado(*dm).move(pedido(QStringLiteral("8"), QStringLiteral("00010"))));
    EXPECT_EQ(onde(QStringLiteral("00010")), todas(QStringLiteral("5/00010")));
    outra->transaction->commit();
    d.answer(Button::Ok);
    EXPECT_TRUE(TransferenciaEmpregado(*dm).move(pedido(QStringLiteral("8"), QStringLiteral("00010"))));
    EXPECT_EQ(onde(QStringLiteral("00010")), todas(QStringLiteral("8/00010")));
    EXPECT_EQ(linhas(QStringLiteral("select TIPODEP from P_DEPENDENTE where MAT = '00010'")), QStringList{QStringLiteral("01")});
    // A second desk copying onto the same new registration at once: one wins.
    auto terceira = otherDesk();
    Query c(terceira->database.get(), terceira->transaction.get());
    c.setSql(QStringLiteral("insert into P_FOLHA (COD_EMP, MAT, EMPREGADO, ADMISSAO) values (9, '00300', 'OUTRO', '2024-01-01')"));
    c.exec();
    d.answer(Button::Ok);
    EXPECT_FALSE(TransferenciaEmpregado(*dm).copia(pedido(QStringLiteral("9"), QStringLiteral("00300"), QStringLiteral("8"))));
    terceira->transaction->commit();
    EXPECT_EQ(linhas(QStringLiteral("select EMPREGADO from P_FOLHA where COD_EMP = 9")), QStringList{QStringLiteral("OUTRO")});
    EXPECT_EQ(linhas(QStringLiteral("select count(*) from P_SBASE where COD_EMP = 9")), QStringList{QStringLiteral("0")});
}

} // namespace transferencia_test

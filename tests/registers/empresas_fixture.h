#pragma once

#include "tests/data/dm_fixture.h"
#include "tests/support/ScriptedDialogs.h"
#include "registers/UEmpresas.h"

#include <QPushButton>

#include <functional>

// The data module's test fixture with the global DM pointing at it, the
// office row, and user 3 logged with or without routine "10".
class EmpresasTest : public DmTest
{
protected:
    static constexpr int Usuario = User;

    void SetUp() override
    {
        DmTest::SetUp();
        DM = dm.get();
        exec(QStringLiteral("insert into O_USUARIO (COD_USUARIO, LOGON) values (:p0, 'MARIA')"), {Usuario});
        exec(QStringLiteral("insert into O_VARIAVEL (COD_USU, RAZAO_SOCIAL) values (1, 'ESCRITÓRIO')"));
    }

    void TearDown() override
    {
        DM = nullptr;
        DmTest::TearDown();
    }

    void empresa(int cod, const QString &nome, const QString &ativa = QStringLiteral("S"),
                 const QString &estado = QStringLiteral("ES"), const QString &cidade = QStringLiteral("VITORIA"))
    {
        exec(QStringLiteral("insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL, ATIVA, ESTADO, CIDADE, BAIRRO, ENDERECO, "
                            "NUMERO, COMPLEMENTO, CEP, TELEFONES, CONTATO, CPF_CNPJ, INSCRICAO_ESTADUAL) "
                            "values (:p0, :p1, :p2, :p3, :p4, 'CENTRO', 'RUA SETE', '10', 'SALA 2', '29000-000', "
                            "'(27)3222-1111', 'JOAO', '11.222.333/0001-81', '081234567')"),
             {cod, nome, ativa, estado, cidade});
    }

    // The logged user, with the register's routine "10" or without it.
    void loga(bool comRotina10)
    {
        if (comRotina10)
            exec(QStringLiteral("insert into O_PERMISSOES (COD_USUARIO, COD_ROTINA) values (:p0, '10')"), {Usuario});
        dm->OS_Usuario->open();
        ASSERT_TRUE(dm->OS_Usuario->locate(QStringLiteral("COD_USUARIO"), Usuario));
        dm->OS_Permissao->close();
        dm->OS_Permissao->setSelectSql(QStringLiteral("select * from O_PERMISSOES where cod_usuario = :u"));
        dm->OS_Permissao->setParam(QStringLiteral("u"), Usuario);
        dm->OS_Permissao->open();
        dm->OS_Variavel->open();
    }

    // OS_Empresas on every company, the one given current.
    void trabalhaCom(int cod)
    {
        dm->OS_Empresas->close();
        dm->OS_Empresas->setSelectSql(QStringLiteral("select * from O_EMPRESA order by cod_emp"));
        dm->OS_Empresas->open();
        ASSERT_TRUE(dm->OS_Empresas->locate(QStringLiteral("COD_EMP"), cod));
    }
};

// Four companies (4 inactive), partners and cost centres of 1 and 3, and the
// register shown through the scripted dialogs.
class EmpresasForm : public EmpresasTest
{
protected:
    void SetUp() override
    {
        EmpresasTest::SetUp();
        empresa(1, QStringLiteral("PADARIA ALFA"));
        empresa(2, QStringLiteral("PADARIA BETA"));
        empresa(3, QStringLiteral("MERCADO D'AVILA"));
        empresa(4, QStringLiteral("PADARIA INATIVA"), QStringLiteral("N"));
        exec(QStringLiteral("insert into O_SOCIOS (COD_EMP, COD_SOCIO, NOME_SOCIO) values (3, 1, 'ANA')"));
        exec(QStringLiteral("insert into O_SOCIOS (COD_EMP, COD_SOCIO, NOME_SOCIO) values (1, 1, 'RUI')"));
        exec(QStringLiteral("insert into O_CCUSTO (COD_EMP, COD_CCUSTO, DESCRICAO) values (3, '001', 'LOJA')"));
        exec(QStringLiteral("insert into O_CCUSTO (COD_EMP, COD_CCUSTO, DESCRICAO) values (1, '001', 'FABRICA')"));
    }

    // Shows the register with the tag given; the handler acts inside its event loop.
    // Answers for the dialogs the form raises come after the form itself.
    void mostra(int tag, const std::function<void(TfrmEmpresas *)> &acao, const QList<kx::ui::Button> &respostas = {})
    {
        dialogos.form(QStringLiteral("TfrmEmpresas"), [acao](QDialog *d) {
            auto *f = qobject_cast<TfrmEmpresas *>(d);
            ASSERT_NE(f, nullptr);
            acao(f);
            if (f->isVisible())
                f->btnFec->click();
        });
        for (kx::ui::Button b : respostas)
            dialogos.answer(b);
        TfrmEmpresas form;
        form.setTag(tag);
        form.showModal();
    }

    QList<int> codigosDe(Dataset *ds)
    {
        QList<int> r;
        for (ds->first(); !ds->eof(); ds->next())
            r << ds->field(QStringLiteral("COD_EMP"))->asInteger();
        return r;
    }

    // The messages and questions shown, without the forms.
    QList<kx::ui::ScriptedDialogService::Shown> mensagens()
    {
        QList<kx::ui::ScriptedDialogService::Shown> r;
        for (const auto &s : dialogos.shown())
            if (s.kind != kx::ui::ScriptedDialogService::Kind::Form)
                r << s;
        return r;
    }

    int atual() { return dm->OS_Empresas->field(QStringLiteral("COD_EMP"))->asInteger(); }

    kx::test::ScriptedDialogs dialogos;
};


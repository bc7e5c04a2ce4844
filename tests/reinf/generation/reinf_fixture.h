#pragma once

#include "reinf/component/KdxReinf.h"
#include "reinf/generation/ConstrutoresReinf.h"
#include "tests/data/dm_fixture.h"
#include "tests/platform/net/ServicoHttpsFalso.h"
#include "tests/support/CertificadoTeste.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TestPaths.h"

#include "platform/cert/CertificateStore.h"
#include "platform/ui/DialogService.h"

#include <QTemporaryDir>

// Company 7 (a legal entity), user 3 and the office's parameters row; the
// Reinf component on layout 2.1.2 in the restricted environment, signing
// with a certificate the test makes; the month 02/2024, today 05/03/2024.
class ReinfTest : public DmTest
{
public:
    using DmTest::exec;
    static inline const char *const kCnpjEmpresa = "11.222.333/0001-81";

    void SetUp() override
    {
        DmTest::SetUp();
        exec(QStringLiteral("insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL, CPF_CNPJ, COD_TRIB, TELEFONES, EMAIL, "
                            "MPISO) values (:p0, 'PADARIA LTDA', :p1, 'P', '(11) 3456-7890 ramal 12', "
                            "' padaria@exemplo.com ', '1')"),
             {Company, QLatin1String(kCnpjEmpresa)});
        exec(QStringLiteral("insert into O_USUARIO (COD_USUARIO, LOGON) values (:p0, 'MARIA')"), {User});
        exec(QStringLiteral("insert into O_VARIAVEL (COD_USU, RAZAO_SOCIAL, CONTADOR, CPF_CNPJ_CONTADOR, TELEFONES, "
                            "EMAIL) values (1, 'ESCRITORIO', 'JOAO CONTADOR', '123.456.789-09', '(27) 3333-4444', ' escritorio@exemplo.com ')"));
        exec(QStringLiteral("insert into O_SOCIOS (COD_EMP, COD_SOCIO, NOME_SOCIO, CPF, ASSINA) values "
                            "(:p0, 1, 'José da Silva', '987.654.321-00', 'S')"),
             {Company});
        contexto();

        reinf.Configuracoes.Geral.VersaoDF = kx::reinf::v2_01_02;
        reinf.Configuracoes.WebServices.Ambiente = kx::reinf::taHomologacao;
        reinf.Configuracoes.Arquivos.setPathSchemas(kx::test::fixturesDir() + QStringLiteral("/reinf/schemas/"));
        reinf.Configuracoes.Arquivos.setPathSalvar(program.filePath(QStringLiteral("Reinf/Logs")));
        QDir().mkpath(program.filePath(QStringLiteral("Reinf/Logs")));
        reinf.Configuracoes.Geral.IdContribuinte = QStringLiteral("11222333000181");
        kx::cert::LoadedCertificate carregado;
        carregado.key = cert.chave;
        carregado.certificate = cert.certificado;
        reinf.SSL.setCertificado(carregado);

        ctx.empresa = Company;
        ctx.periodo = *kx::reinf::periodoDoMes(QStringLiteral("02/2024"));
        ctx.softwareHouse.cnpj = QStringLiteral("33.444.555/0001-06");
        ctx.softwareHouse.nome = QStringLiteral("KORDEX SISTEMAS LTDA");
        ctx.softwareHouse.contato = QStringLiteral("ANA SOUZA");
        ctx.softwareHouse.telefone1 = QStringLiteral("(27) 3000-1000");
        ctx.softwareHouse.email = QStringLiteral("suporte@kordex.exemplo");
    }

    void contexto()
    {
        dm->OS_Empresas->close();
        openOn(dm->OS_Empresas, QStringLiteral("COD_EMP"), Company);
        openOn(dm->OS_Usuario, QStringLiteral("COD_USUARIO"), User);
        dm->OS_Variavel->close();
        dm->OS_Variavel->open();
    }

    // A taker or provider of the company.
    void tomador(const char *codigo, const char *documento, const char *codchRsr = "0")
    {
        exec(QStringLiteral("insert into P_TOMADOR (COD_EMP, COD_TOMADOR, RAZAO_SOCIAL, CEI_CNPJ, CODCH_RSR) values "
                            "(:p0, :p1, 'PARTE', :p2, :p3)"),
             {Company, QLatin1String(codigo), QLatin1String(documento), QLatin1String(codchRsr)});
    }

    // A service invoice of the company; tomPre null leaves TOM_PRE empty.
    void nota(int id, const QDate &data, int numero, const char *tomadorCod, double valor, double retido,
              const QVariant &tomPre, const char *tipoServico = "100000003")
    {
        exec(QStringLiteral("insert into O_SERVICO (ID_SERVICO, COD_EMP, DATA, NOTA, COD_TOMADOR, VALOR, VALOR_RTI, "
                            "TOM_PRE, TPSERVICO) values (:p0, :p1, :p2, :p3, :p4, :p5, :p6, :p7, :p8)"),
             {id, Company, QDateTime(data, QTime(0, 0)), numero, QLatin1String(tomadorCod), valor, retido, tomPre,
              QLatin1String(tipoServico)});
    }

    kx::reinf::TConstrutoresReinf construtores() { return kx::reinf::TConstrutoresReinf(*dm, reinf, ctx); }

    // Every event of the container generated, signed and checked by the
    // official schemas.
    void validaTudo()
    {
        reinf.Events.GenerateSignValidate();
    }

    QStringList mensagens(kx::ui::ScriptedDialogService::Kind kind) const
    {
        QStringList m;
        for (const auto &s : dialogos.shown())
            if (s.kind == kind)
                m << s.text;
        return m;
    }

    kx::test::ScriptedDialogs dialogos;
    kx::test::CertificadoTeste cert;
    kx::reinf::TKdxReinf reinf;
    kx::reinf::ContextoReinf ctx;
    kx::clock::FixedClock hoje{QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9))};
};

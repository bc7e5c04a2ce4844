#include "common/KordexIni.h"
#include "esocial/generation/CapturaRubricas.h"
#include "esocial/generation/PU_eSocial.h"
#include "platform/sys/Process.h"
#include "platform/ui/ModuleRegistry.h"
#include "tests/esocial/generation/esocial_fixture.h"
#include "tests/support/ScriptedDialogs.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

using namespace kx::esocial;

namespace {

// An S-1010 inclusion of the rubrics table, as the lot carries it.
QString eventoRubrica(const QString &id, const QString &codigo)
{
    return QStringLiteral(
               "<evento Id=\"%1\"><eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtTabRubrica/v_S_01_02_00\">"
               "<evtTabRubrica Id=\"%1\"><ideEvento><tpAmb>1</tpAmb><procEmi>1</procEmi><verProc>1.0</verProc>"
               "</ideEvento><ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador><infoRubrica>"
               "<inclusao><ideRubrica><codRubr>%2</codRubr><ideTabRubr>1</ideTabRubr><iniValid>2023-04</iniValid>"
               "</ideRubrica><dadosRubrica><dscRubr>RUBRICA %2</dscRubr><natRubr>1000</natRubr><tpRubr>1</tpRubr>"
               "<codIncCP>11</codIncCP><codIncIRRF>11</codIncIRRF><codIncFGTS>11</codIncFGTS></dadosRubrica>"
               "</inclusao></infoRubrica></evtTabRubrica><Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\">"
               "<SignatureValue>AAAA</SignatureValue></Signature></eSocial></evento>")
        .arg(id, codigo);
}

// A worker's admission, which holds no rubric.
QString eventoAdmissao(const QString &id)
{
    return QStringLiteral("<evento Id=\"%1\"><eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtAdmissao/"
                          "v_S_01_02_00\"><evtAdmissao Id=\"%1\"><trabalhador><cpfTrab>11144477735</cpfTrab>"
                          "</trabalhador><vinculo><matricula>101</matricula></vinculo></evtAdmissao></eSocial></evento>")
        .arg(id);
}

// The lot document as it is sent: one line.
QByteArray lote(const QStringList &eventos, const QString &raiz = QStringLiteral("12345678"))
{
    return (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><eSocial xmlns=\"http://www.esocial.gov.br/schema/"
                           "lote/eventos/envio/v1_1_1\"><envioLoteEventos grupo=\"1\"><ideEmpregador><tpInsc>1</tpInsc>"
                           "<nrInsc>%1</nrInsc></ideEmpregador><ideTransmissor><tpInsc>1</tpInsc>"
                           "<nrInsc>12345678000195</nrInsc></ideTransmissor><eventos>")
                .arg(raiz)
            + eventos.join(QString()) + QStringLiteral("</eventos></envioLoteEventos></eSocial>"))
        .toUtf8();
}

// The same document with one element per line, indented.
QByteArray indentado(const QByteArray &xml)
{
    QByteArray saida;
    QXmlStreamReader leitor(xml);
    QXmlStreamWriter escritor(&saida);
    escritor.setAutoFormatting(true);
    while (!leitor.atEnd()) {
        leitor.readNext();
        if (!leitor.isWhitespace())
            escritor.writeCurrentToken(leitor);
    }
    return saida;
}

// The id of an event of the employer root 12345678 stamped at that moment.
QString idEm(const QString &momento, int sequencia, const QString &raiz = QStringLiteral("12345678"))
{
    return QStringLiteral("ID1") + raiz + QStringLiteral("000000") + momento
           + QString::number(sequencia).rightJustified(5, QLatin1Char('0'));
}

} // namespace

// Company 7 (CNPJ 12.345.678/0001-95) working; its payroll items 100 and
// 101; the batches go in the program folder's eSocial/Logs.
class CapturaRubricasTest : public ESocialTest
{
protected:
    void SetUp() override
    {
        ESocialTest::SetUp();
        exec(QStringLiteral("insert into P_PTRD (CODCH, DESCRICAO, RD) values ('100', 'SALARIO', 'R')"));
        exec(QStringLiteral("insert into P_PTRD (CODCH, DESCRICAO, RD) values ('101', 'HORAS EXTRAS 50%', 'R')"));
    }

    QString logs() const { return QDir(program.path()).filePath(QStringLiteral("eSocial/Logs")); }

    void grava(const QString &nome, const QByteArray &conteudo)
    {
        ASSERT_TRUE(QDir().mkpath(logs()));
        QFile f(QDir(logs()).filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
    }

    QString captura(int empresa = Company, const QString &cpfCnpj = QStringLiteral("12.345.678/0001-95"))
    {
        return capturaRubricasEnviadas(*dm, empresa, cpfCnpj, QStringLiteral("PADARIA"), logs());
    }

    // The company's S-1010 rows as committed, in their numbering.
    QStringList linhas(int empresa = Company)
    {
        soConfirmado();
        Query q(dm->DB_Main, dm->Tran_Main);
        q.setSql(QStringLiteral("select * from P_ENVIO_ESOCIAL where COD_EMP = :e order by ID"));
        q.setParam(QStringLiteral("e"), empresa);
        QStringList l;
        for (q.open(); !q.eof(); q.next())
            l << QStringList{q.asString(QStringLiteral("ID")),
                             q.asString(QStringLiteral("TIPO_EVENTO")),
                             q.asString(QStringLiteral("IDENTIFICADOR")),
                             q.asString(QStringLiteral("DADOS")),
                             q.asDate(QStringLiteral("DATA_EVENTO")).toString(QStringLiteral("dd/MM/yyyy")),
                             q.asString(QStringLiteral("HORA_EVENTO")),
                             q.asString(QStringLiteral("COD_USUARIO")),
                             q.value(QStringLiteral("NUM_RECIBO")).isNull() ? QStringLiteral("-") : QStringLiteral("recibo"),
                             q.value(QStringLiteral("NOME_ARQUIVO")).isNull() ? QStringLiteral("-") : QStringLiteral("arquivo")}
                     .join(QLatin1Char('|'));
        return l;
    }
};

TEST_F(CapturaRubricasTest, SemLoteNadaEGravado)
{
    EXPECT_EQ(captura(), QStringLiteral("Nenhum arquivo adicinado")) << "no folder";
    // The answers beside the batches are no batches.
    grava(QStringLiteral("230417093100-rec.xml"), lote({eventoRubrica(idEm(QStringLiteral("20230417093100"), 1), "100")}));
    EXPECT_EQ(captura(), QStringLiteral("Nenhum arquivo adicinado"));
    EXPECT_EQ(linhas(), QStringList());
}

TEST_F(CapturaRubricasTest, TresRubricasDoLoteUmaVezSo)
{
    // A row whose description holds "101" is another rubric's.
    exec(QStringLiteral("insert into P_ENVIO_ESOCIAL (COD_EMP, ID, TIPO_EVENTO, IDENTIFICADOR, DADOS, NUM_RECIBO) "
                        "values (:p0, 1, 'S-1010', '150', '150 - HORAS EXTRAS 101%', '1.1.1')"),
         {Company});
    // 2023-04-17 09:31:00; 253 has no payroll item.
    const QString momento = QStringLiteral("20230417093100");
    grava(QStringLiteral("230417093100-env-lot.xml"),
          lote({eventoRubrica(idEm(momento, 1), QStringLiteral("100")), eventoRubrica(idEm(momento, 2), QStringLiteral("101")),
                eventoRubrica(idEm(momento, 3), QStringLiteral("253"))}));
    EXPECT_EQ(captura(), QStringLiteral("Rúbricas capturadas com sucesso"));
    const QStringList esperadas = {QStringLiteral("1|S-1010|150|150 - HORAS EXTRAS 101%||||recibo|-"),
                                   QStringLiteral("2|S-1010|100|100 - SALARIO|17/04/2023|09:31|3|-|-"),
                                   QStringLiteral("3|S-1010|101|101 - HORAS EXTRAS 50%|17/04/2023|09:31|3|-|-"),
                                   QStringLiteral("4|S-1010|253|253 - |17/04/2023|09:31|3|-|-")};
    EXPECT_EQ(linhas(), esperadas);

    EXPECT_EQ(captura(), QStringLiteral("Rúbricas capturadas com sucesso"));
    EXPECT_EQ(linhas(), esperadas) << "captured again: nothing new";
}

TEST_F(CapturaRubricasTest, LoteIndentadoOuNumaLinhaEOutrosLotes)
{
    const QByteArray umaLinha = lote({eventoRubrica(idEm(QStringLiteral("20230417093100"), 1), QStringLiteral("100")),
                                      eventoRubrica(idEm(QStringLiteral("20230418101500"), 2), QStringLiteral("101"))});
    const QByteArray linhaALinha = indentado(umaLinha);
    ASSERT_GT(linhaALinha.count('\n'), 20);
    // Batches of admissions and another employer's rubrics add nothing.
    grava(QStringLiteral("230401080000-env-lot.xml"), lote({eventoAdmissao(idEm(QStringLiteral("20230401080000"), 1))}));
    grava(QStringLiteral("230402080000-env-lot.xml"),
          lote({eventoRubrica(idEm(QStringLiteral("20230402080000"), 1, QStringLiteral("98765432")), QStringLiteral("900"))},
               QStringLiteral("98765432")));

    QStringList porForma[2];
    const QByteArray formas[] = {umaLinha, linhaALinha};
    for (int i = 0; i < 2; ++i) {
        grava(QStringLiteral("230417093100-env-lot.xml"), formas[i]);
        EXPECT_EQ(captura(), QStringLiteral("Rúbricas capturadas com sucesso")) << i;
        porForma[i] = linhas();
        exec(QStringLiteral("delete from P_ENVIO_ESOCIAL"));
        dm->Tran_Main->commitRetaining();
    }
    EXPECT_EQ(porForma[0], (QStringList{QStringLiteral("1|S-1010|100|100 - SALARIO|17/04/2023|09:31|3|-|-"),
                                        QStringLiteral("2|S-1010|101|101 - HORAS EXTRAS 50%|18/04/2023|10:15|3|-|-")}));
    EXPECT_EQ(porForma[1], porForma[0]);
    EXPECT_EQ(linhas(8), QStringList());
}

TEST_F(CapturaRubricasTest, FilialComOSufixoEArquivoQuebrado)
{
    // The branch 0002 of the same root sends its codes with the suffix.
    exec(QStringLiteral("insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL, CPF_CNPJ) values (9, 'PADARIA FILIAL', "
                        "'12.345.678/0002-76')"));
    dm->OS_Empresas->close();
    openOn(dm->OS_Empresas, QStringLiteral("COD_EMP"), 9);
    grava(QStringLiteral("230417093100-env-lot.xml"),
          lote({eventoRubrica(idEm(QStringLiteral("20230417093100"), 1), QStringLiteral("101-0002"))}));
    grava(QStringLiteral("230418093100-env-lot.xml"), QByteArray("<?xml version=\"1.0\"?><eSocial><envioLoteEventos><eve"));
    grava(QStringLiteral("230419093100-env-lot.xml"),
          lote({eventoRubrica(idEm(QStringLiteral("20230419080000"), 1), QStringLiteral("100-0002"))}));
    EXPECT_EQ(captura(9, QStringLiteral("12.345.678/0002-76")),
              QStringLiteral("Rúbricas capturadas com sucesso\r\n\r\nArquivos que não puderam ser lidos:\r\n"
                             "230418093100-env-lot.xml"));
    dm->OS_Empresas->close();
    EXPECT_EQ(linhas(9), (QStringList{QStringLiteral("1|S-1010|101-0002|101-0002 - HORAS EXTRAS 50%|17/04/2023|09:31|3|-|-"),
                                      QStringLiteral("2|S-1010|100-0002|100-0002 - SALARIO|19/04/2023|08:00|3|-|-")}));
}

// The button of the eSocial form, shown for S-1010 only, and the portals.
class CapturaNoFormulario : public CapturaRubricasTest
{
protected:
    void SetUp() override
    {
        CapturaRubricasTest::SetUp();
        exec(QStringLiteral("insert into O_VARIAVEL (COD_USU, RAZAO_SOCIAL, TEXTO_BOLETO) values (1, 'ESCRITORIO', 'JOAO')"));
        dm->OS_Variavel->open();
        // An employee, so that the month is one with payroll.
        exec(QStringLiteral("insert into P_FOLHA (COD_EMP, MAT, EMPREGADO, ADMISSAO) values (:p0, '00001', 'ANA', "
                            "'2020-02-01')"),
             {Company});
        kx::data::reabre(dm->PS_Folha, {QStringLiteral("select * from P_FOLHA where COD_EMP = :e order by MAT"),
                                        {{QStringLiteral("e"), Company}}});
    }

    void abre(const std::function<void(TPF_eSocial *)> &acao)
    {
        dialogs.form(QStringLiteral("PF_eSocial"), [&](QDialog *d) {
            auto *f = qobject_cast<TPF_eSocial *>(d);
            ASSERT_NE(f, nullptr);
            acao(f);
            f->reject();
        });
        kx::ui::abreFormulario<TPF_eSocial>(nullptr, 0,
                                            {{QStringLiteral("cp"), QStringLiteral("03/2024")},
                                             {QStringLiteral("cp_infperant"), QStringLiteral("11/2023")},
                                             {QStringLiteral("encerrado"), false}});
    }

    kx::test::ScriptedDialogs dialogs;
};

TEST_F(CapturaNoFormulario, BotaoDaCapturaSoParaORubricas)
{
    grava(QStringLiteral("230417093100-env-lot.xml"),
          lote({eventoRubrica(idEm(QStringLiteral("20230417093100"), 1), QStringLiteral("100"))}));
    abre([&](TPF_eSocial *f) {
        EXPECT_EQ(f->Button1->text(), QStringLiteral("Captura S-1010(Rúbricas) Enviados"));
        f->cbS1010->click();
        EXPECT_TRUE(f->Button1->isVisibleTo(f));
        dialogs.answer(kx::ui::Button::Ok);
        f->Button1->click();
        ASSERT_FALSE(dialogs.shown().isEmpty());
        EXPECT_EQ(dialogs.shown().last().text, QStringLiteral("Rúbricas capturadas com sucesso"));
        // The receipts grid shows the captured rubric at once.
        EXPECT_EQ(dm->PS_ENVIO_ESOCIAL->recordCount(), 1);
        f->cbS2200->click();
        EXPECT_FALSE(f->Button1->isVisibleTo(f));
    });
    EXPECT_EQ(linhas().size(), 1);
}

TEST_F(CapturaNoFormulario, PortaisPeloEnderecoConfigurado)
{
    QList<QUrl> abertos;
    bool abre_ = true;
    const kx::sys::DocumentOpener anterior = kx::sys::setDocumentOpener([&](const QUrl &u) {
        abertos << u;
        return abre_;
    });
    QFile ini(QDir(program.path()).filePath(QStringLiteral("kordex.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Enderecos]\r\nPortalESocial=https://esocial.exemplo/entrar\r\nDctfWeb=\r\n"
              "FgtsDigital=https://fgts.exemplo/login\r\n");
    ini.close();
    abre([&](TPF_eSocial *f) {
        const struct {
            QPushButton *botao;
            const char *texto;
            const char *endereco;
        } casos[] = {
            {f->BitBtn2, "&Acessar Portal E-Social", "https://esocial.exemplo/entrar"},
            // Written blank: the revenue service's portal login.
            {f->BitBtn1, "&Acessar DctfWeb", "https://cav.receita.fazenda.gov.br/autenticacao/login"},
            {f->BitBtn3, "& GRFGTS", "https://fgts.exemplo/login"},
        };
        for (const auto &c : casos) {
            abertos.clear();
            EXPECT_EQ(c.botao->text(), QLatin1String(c.texto));
            c.botao->click();
            EXPECT_EQ(abertos, QList<QUrl>{QUrl(QLatin1String(c.endereco))}) << c.texto;
        }
        // A page the desktop cannot open is said.
        abre_ = false;
        const qsizetype antes = dialogs.shown().size();
        dialogs.answer(kx::ui::Button::Ok);
        f->BitBtn2->click();
        ASSERT_EQ(dialogs.shown().size(), antes + 1);
        EXPECT_EQ(dialogs.shown().last().text,
                  QStringLiteral("Não foi possível abrir a página https://esocial.exemplo/entrar"));
    });
    kx::sys::setDocumentOpener(anterior);
    // Without the keys, the official pages.
    QFile::remove(QDir(program.path()).filePath(QStringLiteral("kordex.ini")));
    const kx::KordexIni padrao;
    EXPECT_EQ(padrao.esocialPortalAddress(), QStringLiteral("https://login.esocial.gov.br/login.aspx"));
    EXPECT_EQ(padrao.fgtsDigitalAddress(), QStringLiteral("https://fgtsdigital.sistema.gov.br/portal/login"));
}

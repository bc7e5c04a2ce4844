#include "platform/db/DbError.h"
#include "tests/support/TestPaths.h"
#include "platform/print/Printer.h"
#include "platform/print/TextPrintJob.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/ModuleRegistry.h"
#include "platform/xml/EsquemaXml.h"
#include "services/DadosArquivos.h"
#include "services/SQ_LivroISS.h"
#include "services/SU_SERVICO.h"
#include "servicos_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace kx::services;

namespace {

class ArquivosServico : public ServicosTest
{
protected:
    void SetUp() override
    {
        ServicosTest::SetUp();
        exec(QStringLiteral("update O_EMPRESA set CIDADE = 'Serra', ATIVI = '692060', COD_SERV = '171', "
                            "INSCRICAO_MUNICIPAL = '4455', RAZAO_SOCIAL = 'CLINICA S/A' where COD_EMP = :p0"),
             {Company});
        dm->OS_Empresas->refresh();
        exec(QStringLiteral("insert into T_MUNI (UF, CIDADE, COD_MUNIR, COD_MUNIP) values "
                            "('ES', 'SERRA', '3205002', '56944')"));
        exec(QStringLiteral("insert into T_MUNI (UF, CIDADE, COD_MUNIR, COD_MUNIP) values "
                            "('ES', 'VITORIA', '3205309', '57053')"));
    }

    void TearDown() override
    {
        kx::ui::ModuleRegistry::limpa();
        ServicosTest::TearDown();
    }

    // An invoice with one item of P01 (or none) and, optionally, instalments.
    int nota(int numero, const QDate &data, double valor, const QVariant &cliente, const QString &tomPre = QString(),
             int itens = 1, const QList<double> &parcelas = {})
    {
        const int id = scalar(QStringLiteral("select gen_id(GEN_O_SERVICO, 1) from RDB$DATABASE")).toInt();
        exec(QStringLiteral("insert into O_SERVICO (COD_EMP, ID_SERVICO, NOTA, DATA, VALOR, VALORBC, ISS, BCIMP, "
                            "COD_CLIENTE, TOM_PRE, COD_IR, VNTIS, VMATER, ISS_RETIDO) values (:p0, :p1, :p2, :p3, "
                            ":p4, :p4, :p5, :p4, :p6, :p7, 'PCL', 0, 0, 0)"),
             {Company, id, numero, QDateTime(data, QTime(0, 0)), valor, valor * 0.05, cliente,
              tomPre.isEmpty() ? QVariant() : QVariant(tomPre)});
        for (int i = 1; i <= itens; ++i)
            exec(QStringLiteral("insert into O_SERVICO_ITEM (COD_EMP, ID, ID_SERVICO, COD_PRODUTO, UNIDADE, "
                                "VALOR_UNITARIO, QUANTIDADE, SUB_TOTAL, ITEM) values (:p0, gen_id(GEN_O_SERVICO_ITEM, "
                                "1), :p1, 'P01', 'UN', :p2, 1, :p2, :p3)"),
                 {Company, id, valor / itens, i});
        for (double p : parcelas)
            exec(QStringLiteral("insert into O_SERVICO_FATU (COD_EMP, ID, ID_SERVICO, VALOR, DATAV) values "
                                "(:p0, gen_id(GEN_O_SERVICO_FATU, 1), :p1, :p2, :p3)"),
                 {Company, id, p, QDateTime(data.addMonths(1), QTime(0, 0))});
        return id;
    }

    void mostra(const std::function<void(TSS_SERVICO *)> &acao)
    {
        dialogos.mostra<TSS_SERVICO>(0, acao);
    }

    // The period of February typed and left.
    static void fevereiro(TSS_SERVICO *f)
    {
        QTest::keyClick(f->edtDatai, Qt::Key_Tab);
        QApplication::processEvents();
        QTest::keyClick(f->edtDataf, Qt::Key_Tab);
        QApplication::processEvents();
    }

    QByteArray arquivo(const QString &caminho)
    {
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << caminho.toStdString();
        return f.readAll();
    }

    QString programa(const QString &nome) const { return QDir(program.path()).filePath(nome); }
};

TEST_F(ArquivosServico, NotasDoPeriodoComItensParcelasEClientes)
{
    nota(12, QDate(2024, 2, 20), 300, 2, QString(), 2, {150, 150});
    nota(11, QDate(2024, 2, 5), 100, 1, QStringLiteral("T"));
    nota(13, QDate(2024, 2, 5), 50, 77);
    nota(14, QDate(2024, 3, 1), 999, 1);
    const auto notas = notasDoPeriodo(Company, QDate(2024, 2, 1), QDate(2024, 2, 29), 0, true);
    ASSERT_EQ(notas.size(), 3u);
    EXPECT_EQ(notas[0].nota, QStringLiteral("11"));
    EXPECT_TRUE(notas[0].tomada);
    EXPECT_EQ(notas[1].nota, QStringLiteral("13"));
    EXPECT_FALSE(notas[1].cliente.existe);
    const NotaArquivo &n = notas[2];
    EXPECT_FALSE(n.tomada);
    EXPECT_EQ(n.codCliente, 2);
    EXPECT_TRUE(n.cliente.existe);
    EXPECT_EQ(n.cliente.razaoSocial, QStringLiteral("BANANA SERVICOS ME"));
    EXPECT_EQ(n.cliente.codMunir, QStringLiteral("3205002"));
    ASSERT_EQ(n.itens.size(), 2u);
    EXPECT_EQ(n.itens[1].item, 2);
    EXPECT_EQ(n.itens[0].descricao, QStringLiteral("HONORARIOS CONTABEIS"));
    EXPECT_DOUBLE_EQ(n.itens[0].subTotal, 150);
    ASSERT_EQ(n.parcelas.size(), 2u);
    EXPECT_EQ(n.parcelas[0].vencimento, QDate(2024, 3, 20));
    EXPECT_DOUBLE_EQ(n.bcimp, 300);
    EXPECT_EQ(n.codIr, QStringLiteral("PCL"));

    const auto porNota = notasDoPeriodo(Company, QDate(2024, 2, 1), QDate(2024, 2, 29), 1);
    EXPECT_EQ(porNota[0].nota, QStringLiteral("11"));
    EXPECT_EQ(porNota[2].nota, QStringLiteral("13"));
    EXPECT_TRUE(porNota[2].cliente.codMunir.isEmpty());

    // The municipality by state and name, accents and case aside.
    EXPECT_EQ(municipio(QStringLiteral("es"), QStringLiteral("Vitória")).codMunip, QStringLiteral("57053"));
    EXPECT_FALSE(municipio(QStringLiteral("RJ"), QStringLiteral("SERRA")).achado);
    const EmpresaArquivo e = empresaArquivo();
    EXPECT_EQ(e.codMunip, QStringLiteral("56944"));
    EXPECT_EQ(e.codMunir, QStringLiteral("3205002"));
    EXPECT_EQ(e.codServ, QStringLiteral("171"));
}

TEST_F(ArquivosServico, DmedSoDeNotasPrestadasAClientesDoAno)
{
    nota(1, QDate(2023, 1, 10), 100, 1);
    nota(2, QDate(2023, 12, 31), 50.5, 1);
    nota(3, QDate(2023, 5, 5), 70, 2, QStringLiteral("T"));
    nota(4, QDate(2023, 5, 5), 80, QVariant());
    nota(5, QDate(2024, 1, 1), 90, 2);
    exec(QStringLiteral("update F_CLIENTE set CPF_CNPJ = '111.222.333-44' where COD_CLIENTE = 1"));
    const auto notas = notasDmed(Company, 2023);
    ASSERT_EQ(notas.size(), 2u);
    EXPECT_EQ(notas[0].cpfCnpj, QStringLiteral("111.222.333-44"));
    EXPECT_DOUBLE_EQ(notas[0].valor + notas[1].valor, 150.5);

    EXPECT_TRUE(cpfSocioResponsavel(Company).isEmpty());
    exec(QStringLiteral("insert into O_SOCIOS (COD_EMP, COD_SOCIO, CPF, ASSINA) values (:p0, 1, '111.111.111-11', 'N')"),
         {Company});
    exec(QStringLiteral("insert into O_SOCIOS (COD_EMP, COD_SOCIO, CPF, ASSINA) values (:p0, 2, '222.222.222-22', 'S')"),
         {Company});
    EXPECT_EQ(cpfSocioResponsavel(Company), QStringLiteral("222.222.222-22"));
}

TEST_F(ArquivosServico, DesdobramentoDeTodosOsMesesEDeClientesForaDoCadastro)
{
    exec(QStringLiteral("update F_CLIENTE set ESTADO = 'MG', CIDADE = 'UBERABA' where COD_CLIENTE = 2"));
    nota(1, QDate(2024, 1, 10), 100, 1);
    nota(2, QDate(2024, 3, 10), 200, 2);
    nota(3, QDate(2024, 3, 11), 300, 55);
    nota(4, QDate(2024, 3, 12), 400, QVariant());
    nota(5, QDate(2024, 3, 13), 500, 1, QStringLiteral("T"));
    nota(6, QDate(2024, 2, 13), 600, 1);
    const auto notas = notasDesdobramento(
        Company, {{QDate(2024, 1, 1), QDate(2024, 1, 31)}, {QDate(2024, 3, 1), QDate(2024, 3, 31)}});
    ASSERT_EQ(notas.size(), 4u);
    double semCliente = 0, comCliente = 0;
    for (const auto &n : notas)
        (n.semCliente ? semCliente : comCliente) += n.valor;
    EXPECT_DOUBLE_EQ(semCliente, 700);
    EXPECT_DOUBLE_EQ(comCliente, 300);
    EXPECT_EQ(notas.back().estado, QStringLiteral("MG"));
}

TEST_F(ArquivosServico, PainelDaPrefeituraGeraRpsEXml)
{
    nota(101, QDate(2024, 2, 5), 1000, 1, QString(), 1, {500, 500});
    nota(102, QDate(2024, 2, 6), 0, 2);
    nota(103, QDate(2024, 2, 7), 70, 3, QStringLiteral("T"));
    nota(104, QDate(2024, 2, 8), 80, QVariant());
    const QString destino = programa(QStringLiteral("saida/RPS.TXT"));
    QDir().mkpath(programa(QStringLiteral("saida")));
    mostra([&](TSS_SERVICO *f) {
        fevereiro(f);
        EXPECT_FALSE(f->GroupBox19->isVisible());
        QTest::mouseClick(f->SpeedButton8, Qt::LeftButton);
        EXPECT_TRUE(f->GroupBox19->isVisible());
        EXPECT_EQ(f->RadioGroup1->itemIndex(), 1);
        EXPECT_EQ(f->edtPeriodof->text(), QStringLiteral("29/02/2024"));
        EXPECT_TRUE(f->DBEdit9->isVisible());
        EXPECT_FALSE(f->btnGerar->isVisible());
        EXPECT_FALSE(f->BitBtn3->isVisible());
        EXPECT_FALSE(f->BitBtn12->isEnabled());

        // The fixed-width file of February; the invoice without a customer
        // is named and left out.
        dialogos.answer(kx::ui::Button::Ok).file(destino);
        QTest::mouseClick(f->BitBtn7, Qt::LeftButton);
        const QList<QByteArray> linhas = arquivo(destino).split('\n');
        // Header, 101 with its item and 2 instalments, 102 with its item, trailer.
        ASSERT_EQ(linhas.size(), 9);
        EXPECT_EQ(linhas[1].size(), 1110);
        EXPECT_TRUE(linhas[1].startsWith("10000000100000101"));
        EXPECT_TRUE(linhas[7].startsWith("90002"));
        EXPECT_TRUE(linhas[8].isEmpty());
        EXPECT_TRUE(dialogos.shown()[dialogos.shown().size() - 2].text.contains(QStringLiteral("104")));
        EXPECT_EQ(dialogos.shown().last().value, QStringLiteral("RPS.TXT"));

        // Choosing March moves the period edits.
        f->RadioGroup1->setItemIndex(2);
        f->RadioGroup1Click();
        EXPECT_EQ(f->edtPeriodoi->text(), QStringLiteral("01/03/2024"));
        EXPECT_EQ(f->edtPeriodof->text(), QStringLiteral("31/03/2024"));
        f->edtPeriodoi->setText(QStringLiteral("01/02/2024"));
        f->edtPeriodof->setText(QStringLiteral("29/02/2024"));

        // The ABRASF batch of the panel's period.
        dialogos.answer(kx::ui::Button::Ok).answer(kx::ui::Button::Ok);
        QTest::mouseClick(f->BitBtn5, Qt::LeftButton);
        EXPECT_EQ(dialogos.shown().last().text,
                  QStringLiteral("XML CLINICA S_A_29022024 gerada com sucesso na pasta ") + programa(QStringLiteral("ISS_XML")));
        // The list leaves out the service the company took.
        EXPECT_EQ(dm->OS_Servico->recordCount(), 3);

        QTest::mouseClick(f->btnCanDSP, Qt::LeftButton);
        EXPECT_FALSE(f->GroupBox19->isVisible());
        EXPECT_EQ(dm->OS_Servico->recordCount(), 4);
    });
    const QByteArray xml = arquivo(programa(QStringLiteral("ISS_XML/CLINICA S_A_29022024.xml")));
    EXPECT_TRUE(xml.contains("<QuantidadeRps>2</QuantidadeRps>"));
    const QStringList erros =
        kx::xml::validaEsquema((kx::test::fixturesDir() + QStringLiteral("/abrasf/2.01/nfse_v2-01.xsd")), xml);
    EXPECT_TRUE(erros.isEmpty()) << erros.join(QLatin1Char('\n')).toStdString();
}

TEST_F(ArquivosServico, NotaSemItemFechaOPainelEDspHabilitaAVisualizacao)
{
    nota(201, QDate(2024, 2, 5), 100, 1);
    nota(202, QDate(2024, 2, 6), 200, 2, QString(), 0);
    const QString destino = programa(QStringLiteral("DSP.TXT"));
    mostra([&](TSS_SERVICO *f) {
        fevereiro(f);
        QTest::mouseClick(f->SpeedButton8, Qt::LeftButton);
        dialogos.answer(kx::ui::Button::Ok);
        QTest::mouseClick(f->BitBtn7, Qt::LeftButton);
        EXPECT_EQ(dialogos.shown().last().text,
                  QStringLiteral("Não tem item do produto lançado da nota:202  Acerte e retorne"));
        EXPECT_FALSE(f->GroupBox19->isVisible());
        // Editor.txt keeps what came before the invoice; nothing is offered.
        const QList<QByteArray> linhas = arquivo(programa(QStringLiteral("Editor.txt"))).split('\n');
        ASSERT_EQ(linhas.size(), 5);
        EXPECT_TRUE(linhas[3].startsWith("10000000100000202"));

        QTest::mouseClick(f->SpeedButton8, Qt::LeftButton);
        f->RadioGroup1->setItemIndex(-1);
        dialogos.answer(kx::ui::Button::Ok);
        f->btnGerarClick();
        EXPECT_EQ(dialogos.shown().last().text, QStringLiteral("Escolha primeiro o mês e deois retorne"));
        EXPECT_FALSE(f->BitBtn12->isEnabled());
        f->RadioGroup1->setItemIndex(1);
        dialogos.file(destino);
        f->btnGerarClick();
        EXPECT_EQ(dialogos.shown().last().value, QStringLiteral("DSP.TXT"));
        EXPECT_TRUE(f->BitBtn12->isEnabled());
    });
    const QList<QByteArray> dsp = arquivo(destino).split('\n');
    ASSERT_EQ(dsp.size(), 4);
    EXPECT_EQ(dsp[0], QByteArray("DSP|4455|2|2024|2|300,00|300,00|0,00|56944|\r"));
}

TEST_F(ArquivosServico, PainelSemMunicipioOuCodigoDoServicoNaoGravaNada)
{
    exec(QStringLiteral("update O_EMPRESA set CIDADE = 'LUGAR NENHUM' where COD_EMP = :p0"), {Company});
    dm->OS_Empresas->refresh();
    mostra([&](TSS_SERVICO *f) {
        fevereiro(f);
        QTest::mouseClick(f->SpeedButton8, Qt::LeftButton);
        dialogos.answer(kx::ui::Button::Ok).answer(kx::ui::Button::Ok);
        QTest::mouseClick(f->BitBtn7, Qt::LeftButton);
        QTest::mouseClick(f->BitBtn5, Qt::LeftButton);
        dm->OS_Empresas->edit();
        dm->OS_Empresas->setValue(QStringLiteral("COD_SERV"), QString());
        dm->OS_Empresas->post();
        dialogos.answer(kx::ui::Button::Ok);
        QTest::mouseClick(f->BitBtn5, Qt::LeftButton);
    });
    const auto &shown = dialogos.shown();
    ASSERT_GE(shown.size(), 3);
    EXPECT_TRUE(shown[shown.size() - 3].text.startsWith(QStringLiteral("Não foi encontrado o código do município")));
    EXPECT_TRUE(shown[shown.size() - 2].text.startsWith(QStringLiteral("Não foi encontrado o código do município")));
    EXPECT_TRUE(shown.last().text.startsWith(QStringLiteral("IMPORTANTE !!\r\nO Cod. do serviço")));
    EXPECT_FALSE(QFile::exists(programa(QStringLiteral("Editor.txt"))));
    EXPECT_FALSE(QDir(programa(QStringLiteral("ISS_XML"))).exists());
}

TEST_F(ArquivosServico, GravarGuardaAidfEDadosDaEmpresa)
{
    mostra([&](TSS_SERVICO *f) {
        fevereiro(f);
        QTest::mouseClick(f->SpeedButton8, Qt::LeftButton);
        dm->FS_Aidf->edit();
        dm->FS_Aidf->setValue(QStringLiteral("NUM_AIDF"), 4321);
        dm->OS_Empresas->edit();
        dm->OS_Empresas->setValue(QStringLiteral("INSC_MUNICIPAL_VITORIA"), QStringLiteral("998"));
        QTest::mouseClick(f->Button1, Qt::LeftButton);
    });
    EXPECT_EQ(committed(QStringLiteral("select NUM_AIDF from F_AIDF where COD_EMP = 7 and ESPECIE = 'NFS'")).toInt(),
              4321);
    EXPECT_EQ(committed(QStringLiteral("select INSC_MUNICIPAL_VITORIA from O_EMPRESA where COD_EMP = 7")).toString(),
              QStringLiteral("998"));
}

// Another desk saved the company's service code after this one read it:
// "Gravar" is refused and the other desk's value stays.
TEST_F(ArquivosServico, GravarNaoPassaPorCimaDeOutraMesa)
{
    mostra([&](TSS_SERVICO *f) {
        fevereiro(f);
        QTest::mouseClick(f->SpeedButton8, Qt::LeftButton);
        execElsewhere(QStringLiteral("update O_EMPRESA set COD_SERV = '999' where COD_EMP = 7"));
        dm->OS_Empresas->edit();
        dm->OS_Empresas->setValue(QStringLiteral("COD_SERV"), QStringLiteral("888"));
        EXPECT_THROW(f->Button1Click(), RecordConflict);
        dm->OS_Empresas->cancel();
    });
    EXPECT_EQ(committed(QStringLiteral("select COD_SERV from O_EMPRESA where COD_EMP = 7")).toString(),
              QStringLiteral("999"));
}

TEST_F(ArquivosServico, DmedPeloBotao)
{
    exec(QStringLiteral("update O_VARIAVEL set CPF_CNPJ_CONTADOR = '123.456.789-01', CONTADOR = 'JOSE', "
                        "TELEFONES = '27 3222-1111'"));
    dm->OS_Variavel->refresh();
    nota(1, QDate(2023, 6, 10), 100, 1);
    const QString destino = programa(QStringLiteral("DMED.TXT"));
    mostra([&](TSS_SERVICO *f) {
        f->edtDatai->setText(QStringLiteral("01/12/2023"));
        f->edtDataf->setText(QStringLiteral("31/12/2023"));
        dialogos.input(QStringLiteral("2024")).cancelInput().file(destino).answer(kx::ui::Button::Ok);
        QTest::mouseClick(f->btnDMED, Qt::LeftButton);
    });
    const auto &shown = dialogos.shown();
    ASSERT_GE(shown.size(), 4);
    EXPECT_EQ(shown[shown.size() - 4].value, QStringLiteral("2024"));
    EXPECT_EQ(shown[shown.size() - 3].value, QStringLiteral("2023"));
    EXPECT_EQ(shown[shown.size() - 2].value, QStringLiteral("DMED2023_CLINICA S_A.TXT"));
    EXPECT_EQ(shown.last().text, QStringLiteral("Arquivo gerado com sucesso na pasta ") + destino);
    const QList<QByteArray> linhas = arquivo(destino).split('\n');
    ASSERT_EQ(linhas.size(), 7);
    EXPECT_EQ(linhas[0], QByteArray("Dmed|2024|2023|N||S5830B|\r"));
    EXPECT_TRUE(linhas[4].startsWith("RPPSS|11222333000144|ABACAXI COMERCIO LTDA|10000|"));
}

TEST_F(ArquivosServico, LivroDeIssPeloFormulario)
{
    nota(1, QDate(2024, 3, 3), 100, 1);
    int paginas = 0;
    const auto anterior = kx::print::setTextPreviewHandler([&](const kx::print::TextPrintJob &job) {
        paginas = job.pageCount();
    });
    auto abre = [&](const QString &inicio, const QString &fim, const std::function<void(TSR_LivroISS *)> &acao) {
        dialogos.form(QStringLiteral("TSR_LivroISS"), [&](QDialog *d) {
            auto *f = qobject_cast<TSR_LivroISS *>(d);
            ASSERT_NE(f, nullptr);
            acao(f);
            f->accept();
        });
        kx::ui::abreFormulario<TSR_LivroISS>(nullptr, 0,
                                             {{QStringLiteral("edtDatai"), inicio}, {QStringLiteral("edtDataf"), fim}});
    };
    abre(QStringLiteral("01/01/2024"), QStringLiteral("31/12/2024"), [&](TSR_LivroISS *f) {
        for (QCheckBox *c : f->CheckBox)
            EXPECT_TRUE(c->isChecked());
    });
    abre(QStringLiteral("01/03/2024"), QStringLiteral("31/05/2024"), [&](TSR_LivroISS *f) {
        for (int i = 0; i < 13; ++i)
            EXPECT_EQ(f->CheckBox[i]->isChecked(), i >= 2 && i <= 4) << i;
        EXPECT_FALSE(f->btnVis->isEnabled());
        QTest::mouseClick(f->BitBtn3, Qt::LeftButton);
        EXPECT_EQ(paginas, 3);
        EXPECT_TRUE(f->btnVis->isEnabled());
        f->edtImprSM->setChecked(false);
        QTest::mouseClick(f->BitBtn3, Qt::LeftButton);
        EXPECT_EQ(paginas, 1);
        f->edtQvias->setText(QStringLiteral("dois"));
        dialogos.answer(kx::ui::Button::Ok);
        QTest::mouseClick(f->BitBtn3, Qt::LeftButton);
    });
    kx::print::setTextPreviewHandler(anterior);
    EXPECT_EQ(dialogos.shown().last().text, QStringLiteral("'dois' não é um valor inteiro válido."));
    EXPECT_TRUE(arquivo(programa(QStringLiteral("Editor.txt"))).contains("REGISTRO PARA PRESTACAO DE SERVICOS"));
}

} // namespace

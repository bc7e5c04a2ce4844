#include "platform/sys/Process.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/MaskedEdit.h"
#include "tests/fiscal/efd_fixture.h"

#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>

// The whole file of a small company, written through the form and saved
// under the proposed name: byte for byte, and sound.
TEST_F(Efd, GoldenFileOfASmallCompany)
{
    pequenaEmpresa();
    QTemporaryDir destino;
    const QString arquivo = QDir(destino.path()).filePath(QStringLiteral("efd.txt"));
    mostraFormulario("01/03/2024", "31/03/2024", [&](TFF_SPED *f) {
        EXPECT_FALSE(f->btnAbrir->isEnabled());
        EXPECT_EQ(f->cpa->text(), "2023");
        dialogos.file(arquivo);
        f->SpeedButton2->click();
        EXPECT_TRUE(f->btnAbrir->isEnabled());
        EXPECT_TRUE(f->btnEnviar->isEnabled());
        EXPECT_EQ(f->arquivoSalvo(), arquivo);
        EXPECT_EQ(f->GaugeSPED1->maximum(), 31);
        EXPECT_EQ(f->GaugeSPED1->value(), 0);
        EXPECT_EQ(s(f->MemoErros->toPlainText()), "");
    });
    const auto &salvo = dialogos.shown().constLast();
    EXPECT_EQ(salvo.kind, kx::ui::ScriptedDialogService::Kind::SaveFile);
    EXPECT_TRUE(salvo.value.endsWith(QStringLiteral("SPED_FISCAL2024_PADARIA SÃO JOÃ.TXT"))) << s(salvo.value);

    const QByteArray gerado = leArquivo(arquivo);
    EXPECT_EQ(gerado, golden("efd_pequena_empresa.txt")) << gerado.toStdString();
    EXPECT_EQ(verificaEfd(gerado), QStringList());
    EXPECT_EQ(leArquivo(QDir(program.path()).filePath("Editor.txt")), gerado);
}

// A month without documents still makes a sound file: blocks C and D open
// without data, the blocks without data close with 2.
TEST_F(Efd, PeriodWithoutDocuments)
{
    const QByteArray arquivo = gera("01/04/2024", "30/04/2024");
    EXPECT_EQ(verificaEfd(arquivo), QStringList());
    for (const char *l : {"|C001|1|", "|D001|1|", "|B001|1|", "|B990|2|", "|C990|2|", "|D990|2|", "|G001|1|",
                          "|G990|2|", "|K001|1|", "|K990|2|", "|E001|0|", "|1001|0|"})
        EXPECT_TRUE(arquivo.contains(QByteArray(l) + "\r\n")) << l;
    EXPECT_TRUE(doTipo(arquivo, "0150").isEmpty());
    EXPECT_TRUE(doTipo(arquivo, "9900").filter("|0150|").isEmpty()) << "no 9900 for a type without lines";
    // 9900 of 9900 counts every 9900 line, 9990 three more, 9999 the file.
    const int linhas9900 = int(doTipo(arquivo, "9900").size());
    EXPECT_EQ(doTipo(arquivo, "9900").constLast(), QStringLiteral("|9900|9900|%1|").arg(linhas9900));
    EXPECT_EQ(doTipo(arquivo, "9990").constFirst(), QStringLiteral("|9990|%1|").arg(linhas9900 + 3));
    EXPECT_EQ(doTipo(arquivo, "9999").constFirst(), QStringLiteral("|9999|%1|").arg(arquivo.count('\n')));
}

// The start date decides the layout version, the blocks B and K, the
// industrial record 0002 and the fields of 1010; every file stays sound.
TEST_F(Efd, StartDateGivesTheStructure)
{
    const struct
    {
        const char *inicio, *fim, *versao;
        bool b, k, r0002;
        int campos1010;
    } casos[] = {
        {"01/01/2016", "31/01/2016", "010", false, false, false, 10},
        {"01/01/2017", "31/01/2017", "011", false, true, false, 10},
        {"01/01/2018", "31/01/2018", "012", false, true, false, 10},
        {"31/12/2018", "31/12/2018", "012", false, true, false, 10},
        {"01/01/2019", "31/01/2019", "013", true, true, false, 13},
        {"01/01/2020", "31/01/2020", "014", true, true, true, 14},
        {"01/06/2021", "30/06/2021", "015", true, true, true, 14},
        {"01/01/2022", "31/01/2022", "016", true, true, true, 14},
        {"01/01/2023", "31/01/2023", "017", true, true, true, 14},
        {"01/01/2024", "31/01/2024", "018", true, true, true, 14},
        {"01/01/2025", "31/01/2025", "019", true, true, true, 14},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.inicio);
        const QByteArray a = gera(c.inicio, c.fim);
        EXPECT_EQ(verificaEfd(a), QStringList());
        ASSERT_EQ(doTipo(a, "0000").size(), 1);
        EXPECT_EQ(s(campos(doTipo(a, "0000").at(0)).at(1)), c.versao);
        EXPECT_EQ(campos(doTipo(a, "0000").at(0)).size(), 15);
        EXPECT_EQ(doTipo(a, "B001"), c.b ? QStringList{"|B001|1|"} : QStringList());
        EXPECT_EQ(doTipo(a, "B990"), c.b ? QStringList{"|B990|2|"} : QStringList());
        EXPECT_EQ(doTipo(a, "K990"), c.k ? QStringList{"|K990|2|"} : QStringList());
        EXPECT_EQ(doTipo(a, "0002"), c.r0002 ? QStringList{"|0002|09|"} : QStringList());
        ASSERT_EQ(doTipo(a, "1010").size(), 1);
        EXPECT_EQ(campos(doTipo(a, "1010").at(0)).size(), c.campos1010);
    }

    // Not industrial: IND_ATIV 1 and no 0002.
    efd::Opcoes outros = opcoes("01/01/2024", "31/01/2024");
    outros.atividade = 1;
    const QByteArray a = gera(outros);
    EXPECT_TRUE(doTipo(a, "0002").isEmpty());
    EXPECT_TRUE(doTipo(a, "0000").at(0).endsWith(QStringLiteral("|A|1|"))) << s(doTipo(a, "0000").at(0));
    EXPECT_EQ(verificaEfd(a), QStringList());

    // A period before the first layout is refused before Editor.txt is touched.
    QFile::remove(QDir(program.path()).filePath("Editor.txt"));
    dialogos.answer(kx::ui::Button::Ok);
    EXPECT_TRUE(gera("01/12/2015", "31/12/2015").isEmpty());
    EXPECT_TRUE(dialogos.shown().constLast().text.contains(QStringLiteral("01/01/2016")));
    EXPECT_FALSE(QFile::exists(QDir(program.path()).filePath("Editor.txt")));
}

// The file is monthly: a period that ends before it starts or in another
// month is refused with a message before Editor.txt is touched.
TEST_F(Efd, PeriodOutsideOneMonthIsRefused)
{
    const struct
    {
        const char *inicio, *fim;
    } casos[] = {{"15/03/2024", "14/03/2024"}, {"01/03/2024", "29/02/2024"}, {"01/03/2024", "30/04/2024"},
                 {"01/03/2023", "31/03/2024"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.inicio + std::string(" a ") + c.fim);
        QFile::remove(QDir(program.path()).filePath("Editor.txt"));
        dialogos.answer(kx::ui::Button::Ok);
        EXPECT_TRUE(gera(c.inicio, c.fim).isEmpty());
        EXPECT_EQ(dialogos.shown().constLast().messageKind, kx::ui::MessageKind::Error);
        EXPECT_TRUE(dialogos.shown().constLast().text.startsWith(QStringLiteral("O período da EFD ICMS/IPI é mensal")));
        EXPECT_FALSE(QFile::exists(QDir(program.path()).filePath("Editor.txt")));
    }
    // Part of a month is a month.
    EXPECT_FALSE(gera("10/03/2024", "20/03/2024").isEmpty());
}

// The accountant: 11 digits fill CPF, 14 CNPJ, anything else neither; the
// missing name, document, CRC and e-mail are told in that order, each with
// its separator line.
TEST_F(Efd, AccountantRecordAndItsNotices)
{
    const struct
    {
        const char *documento, *cpf, *cnpj;
    } casos[] = {
        {"123.456.789-09", "12345678909", ""},
        {"11.222.333/0001-81", "", "11222333000181"},
        {"1234567", "", ""},
    };
    for (const auto &c : casos) {
        contador("CARLOS", c.documento, "1SP123456", "c@x.com");
        const QStringList f = campos(doTipo(gera("01/04/2024", "30/04/2024"), "0100").value(0));
        ASSERT_EQ(f.size(), 14) << c.documento;
        EXPECT_EQ(s(f.at(2)), c.cpf);
        EXPECT_EQ(s(f.at(4)), c.cnpj);
        EXPECT_TRUE(avisos.isEmpty()) << s(avisos.join(" / "));
    }
    const QString linha = doTipo(gera("01/04/2024", "30/04/2024"), "0100").value(0);
    EXPECT_EQ(s(linha), "|0100|CARLOS||1SP123456||01310100|AV PAULISTA|1000|CJ 12|BELA VISTA|1132321010|1132321010|"
                        "c@x.com|3550308|");

    const QString regua(56, QLatin1Char('-'));
    contador(QVariant(), QVariant(), QVariant(), QVariant());
    gera("01/04/2024", "30/04/2024");
    EXPECT_EQ(avisos, QStringList({"NOME do contador não preenchido. Campo obrigatório.", regua,
                                   "CPF/CNPJ do contador não preenchido. Campo obrigatório.", regua,
                                   "CRC do contador não preenchido. Campo obrigatório.", regua,
                                   "E-MAIL do contador não preenchido. Campo obrigatório.", regua}));
    contador("CARLOS", "123.456.789-09", QVariant(), "c@x.com");
    gera("01/04/2024", "30/04/2024");
    EXPECT_EQ(avisos, QStringList({"CRC do contador não preenchido. Campo obrigatório.", regua}));
}

// Participants: one line per CPF/CNPJ, the customer's register first; the
// exempt registration empty; the municipality matched with an apostrophe or
// not at all; missing addresses and unregistered participants told.
TEST_F(Efd, ParticipantsOfThePeriod)
{
    pequenaEmpresa();
    fornecedor(2, "SEM CADASTRO LTDA", "", QVariant(), "SP");
    exec("update F_FORNECEDOR set CPF_CNPJ = null where COD_EMP = 7 and COD_FORNECEDOR = 2");
    fornecedor(3, "DISTRIBUIDORA NOVA", "33.444.555/0001-66", "ISENTO", "MG");
    exec("update F_FORNECEDOR set CIDADE = 'UBERABA' where COD_EMP = 7 and COD_FORNECEDOR = 3");
    cliente(4, "MARIA SEM ENDEREÇO", "987.654.321-00", QVariant(), "SP");
    documento(true, QDate(2024, 3, 6), "NF", "1", "2", 10, {{"COD_FOR", 2}, {"COD_NATU", 1}});
    documento(true, QDate(2024, 3, 7), "NF", "1", "3", 10, {{"COD_FOR", 3}, {"COD_NATU", 1}});
    documento(false, QDate(2024, 3, 8), "NF", "1", "4", 10, {{"COD_CLI", 4}});
    documento(false, QDate(2024, 4, 1), "NF", "1", "5", 10, {{"COD_CLI", 1}}); // out of the period

    const QByteArray a = gera("01/03/2024", "31/03/2024");
    // The exit typed without items is the file's one departure: its value
    // has no analytical line (the notices below tell it).
    EXPECT_EQ(verificaEfd(a), QStringList{"linha 26: C100 com VL_DOC 1000, soma dos C190 0"});
    EXPECT_EQ(s(doTipo(a, "0150").join('\n')),
              s(QStringList({"|0150|12345678901|JOSE DA SILVA|1058||12345678901||3545803||RUA DO COMERCIO|10||CENTRO|",
                           "|0150|33444555000166|DISTRIBUIDORA NOVA|1058|33444555000166|||||||||",
                           "|0150|98765432000110|MOINHO BOM GRAO CLIENTE|1058|98765432000110||9012345678|4106902||"
                           "AV SETE DE SETEMBRO|10||CENTRO|",
                           "|0150|98765432100|MARIA SEM ENDERECO|1058||98765432100||||||||"})
                    .join('\n')));
    // Block C then tells the documents typed without items.
    const QString saida4 = QStringLiteral("É obrigatório cadastrar itens(produtos) p/NF saida: 4");
    EXPECT_EQ(avisos, QStringList({"Reg:1058  Não encontrado no cadastro de fornecedores",
                                   "É obrigatório cadastrar endereço do Fornecedor: DISTRIBUIDORA NOVA",
                                   "É obrigatório cadastrar endereço do Cliente: MARIA SEM ENDEREÇO",
                                   "É obrigatório cadastrar itens(produtos) p/NF entrada: 2",
                                   "É obrigatório cadastrar itens(produtos) p/NF entrada: 3", saida4, saida4, saida4}))
        << s(avisos.join(" / "));
    // The company's own city not in the table: seven zeros.
    exec("update O_EMPRESA set CIDADE = 'CIDADE INEXISTENTE' where COD_EMP = 7");
    dm->OS_Empresas->refresh();
    EXPECT_EQ(s(campos(doTipo(gera("01/03/2024", "31/03/2024"), "0000").at(0)).at(10)), "0000000");
}

// Units and products: "kg" listed as KG, a unit outside the table by its
// own name, a product sold only on model 65 gives no 0200, one sold only on
// kind NFC gives no unit, two series give one 0200, 2016 has no CEST.
TEST_F(Efd, UnitsAndProducts)
{
    EXPECT_EQ(s(efd::descricaoUnidade("kg")), "QUILOGRAMA");
    EXPECT_EQ(s(efd::descricaoUnidade("PCT ")), "PACOTE");
    EXPECT_EQ(s(efd::descricaoUnidade("LATA")), "LATA");

    serie("NFE", "1", "55", "50");
    serie("NFE", "2", "55", "50");
    serie("NFC", "1", "65", "65");
    serie("NFC", "2", "02", "02");
    natureza(1, "COMPRA", "1.102");
    produto("P001", "FARINHA", "kg", "11010010", 18, 0, 0, 0);
    produto("P065", "VENDIDO SO NA NFC-E", "CX", "22030000", 0, 0, 0, 0);
    produto("PNFC", "VENDIDO EM NFC MODELO 02", "FR", "22030000", 0, 0, 0, 0);
    produto("P004", "", "", "", 0, 0, 0, 0);
    const int e1 = documento(true, QDate(2016, 3, 1), "NFE", "1", "1", 10, {{"COD_NATU", 1}});
    // Three items of 10,00: the invoice's value is their sum.
    const int e2 = documento(true, QDate(2016, 3, 2), "NFE", "2", "2", 30, {{"COD_NATU", 1}});
    item(true, e1, 1, "P001", 1, 10, 0, 0, "1.102");
    item(true, e2, 1, "P001", 1, 10, 0, 0, "1.102");
    item(true, e2, 2, "P004", 1, 10, 0, 0, "1.102");
    item(true, e2, 3, "NAOCAD", 1, 10, 0, 0, "1.102");
    const int x1 = documento(false, QDate(2016, 3, 3), "NFC", "1", "3", 10);
    item(false, x1, 1, "P065", 1, 10, 0, 0, "5.102");
    const int x2 = documento(false, QDate(2016, 3, 4), "NFC", "2", "4", 10);
    item(false, x2, 1, "PNFC", 1, 10, 0, 0, "5.102");

    const QByteArray a = gera("01/03/2016", "31/03/2016");
    EXPECT_EQ(verificaEfd(a), QStringList());
    EXPECT_EQ(doTipo(a, "0190"), QStringList({"|0190|KG|QUILOGRAMA|", "|0190|UN|UNIDADE|"}));
    EXPECT_EQ(doTipo(a, "0200"), QStringList({"|0200|P001|FARINHA|||kg|00|11010010||11||18,00|",
                                              "|0200|P004|P004|||UN|00|||||0|",
                                              "|0200|PNFC|VENDIDO EM NFC MODELO 02|||FR|00|22030000||22||0|"}));
}

// Natures of operation: an entry without one takes the nature whose CFOP list
// holds its first line's CFOP (the last such nature) and keeps it; one that
// finds none stops the run with the message, before any save dialog.
TEST_F(Efd, NaturesOfOperation)
{
    EXPECT_EQ(efd::cfopsDaNatureza(" 1.102, 1.403, 2.102, 2.403, 1.556"),
              QStringList({"1.102", "1.403", "2.102", "2.403"}));
    EXPECT_EQ(efd::cfopsDaNatureza("1.102"), QStringList{"1.102"});

    natureza(1, "COMPRA", "1.102");
    natureza(2, "COMPRA E DEVOLUÇÃO", "1.202, 1.102");
    natureza(3, "VENDA", "5.102");
    const int e = documento(true, QDate(2024, 3, 5), "NF", "1", "10", 100);
    linha(true, e, "1700", "1.102", 100, 17, 17);
    const int sem = documento(true, QDate(2024, 3, 6), "NFE", "1", "11", 100);
    linha(true, sem, "1700", "1.949", 100, 17, 17);

    QTemporaryDir destino;
    mostraFormulario("01/03/2024", "31/03/2024", [&](TFF_SPED *f) {
        dialogos.answer(kx::ui::Button::Ok);
        f->SpeedButton2->click();
        EXPECT_FALSE(f->btnAbrir->isEnabled());
    });
    const auto &vistos = dialogos.shown();
    ASSERT_FALSE(vistos.isEmpty());
    EXPECT_EQ(vistos.constLast().kind, kx::ui::ScriptedDialogService::Kind::Message);
    EXPECT_EQ(s(vistos.constLast().text), "Não tem Natureza de Operação cadastrado para as nostas fiscais\r\n"
                                          "Edite a nota e cadastre e depois retorne");
    for (const auto &v : vistos)
        EXPECT_NE(v.kind, kx::ui::ScriptedDialogService::Kind::SaveFile);
    // Editor.txt holds what was written before the stop.
    const QByteArray parcial = leArquivo(QDir(program.path()).filePath("Editor.txt"));
    EXPECT_TRUE(parcial.startsWith("|0000|018|")) << parcial.toStdString();
    EXPECT_FALSE(parcial.contains("|0990|"));

    soOConfirmado();
    EXPECT_EQ(scalar("select COD_NATU from F_ENTRADA where ID_ENTRADA = :p0", {e}).toInt(), 2);
    EXPECT_TRUE(scalar("select COD_NATU from F_ENTRADA where ID_ENTRADA = :p0", {sem}).isNull());

    // Given its nature by hand, the run goes through and lists both natures.
    exec("update F_ENTRADA set COD_NATU = 3 where ID_ENTRADA = :p0", {sem});
    const QByteArray a = gera("01/03/2024", "31/03/2024");
    EXPECT_EQ(doTipo(a, "0400"), QStringList({"|0400|2|COMPRA E DEVOLUCAO|", "|0400|3|VENDA|"}));
    EXPECT_EQ(verificaEfd(a), QStringList());
}

// The credit balance of the period before counts for the debit/credit regime only.
TEST_F(Efd, PreviousCreditBalance)
{
    insere("F_RAP", {{"COD_EMP", Company}, {"PERIODOI", QDateTime(QDate(2024, 2, 1), QTime(0, 0))},
                     {"PERIODOF", QDateTime(QDate(2024, 2, 29), QTime(0, 0))}, {"SCRED", 150.25}});
    for (const char *regime : {"N", "S"}) {
        chave("MMEPES", regime);
        efd::GeradorEfd g(opcoes("01/03/2024", "31/03/2024"));
        ASSERT_TRUE(g.prepara());
        EXPECT_DOUBLE_EQ(g.saldoCredorAnterior(), QLatin1String(regime) == QLatin1String("N") ? 150.25 : 0) << regime;
    }
    efd::GeradorEfd g(opcoes("01/04/2024", "30/04/2024"));
    ASSERT_TRUE(g.prepara());
    EXPECT_DOUBLE_EQ(g.saldoCredorAnterior(), 0) << "no row ends the day before";
}

// The form: February proposes the inventory and 32 steps, the end date the
// inventory year; a cancelled save copies nothing and leaves the buttons; the
// validator only from the configured folders.
TEST_F(Efd, FormFlow)
{
    mostraFormulario("01/02/2024", "29/02/2024", [&](TFF_SPED *f) {
        EXPECT_EQ(f->rgInventario->itemIndex(), 0);
        EXPECT_EQ(f->cpa->text(), "2023");
        EXPECT_EQ(f->edtDataI->text(), "01/02/2024");
        dialogos.file(QString());
        f->SpeedButton2->click();
        EXPECT_EQ(f->GaugeSPED1->maximum(), 32);
        // The inventory the month proposes, of the year the end date proposes.
        EXPECT_EQ(s(f->MemoErros->toPlainText()),
                  "É obrigatório cadastrar itens no Inventario do ano: 2023 e epresentar junto com o mes 02 de cada ano");
        EXPECT_FALSE(f->btnAbrir->isEnabled());
        EXPECT_FALSE(f->btnEnviar->isEnabled());
        EXPECT_TRUE(f->arquivoSalvo().isEmpty());

        f->edtDataF->setText("31/12/2025");
        f->edtDataFExit();
        EXPECT_EQ(f->cpa->text(), "2024");

        dialogos.answer(kx::ui::Button::Ok);
        f->SpeedButton4->click();
        EXPECT_EQ(s(dialogos.shown().constLast().text),
                  "Não Existe o Programa Validador SPED Fiscal instalado neste Computador,\r\nInstale e Retorne !");
    });
    mostraFormulario("01/03/2024", "31/03/2024", [&](TFF_SPED *f) {
        EXPECT_EQ(f->rgInventario->itemIndex(), 1);
        f->Erro(11);
        f->Erro(1);
        EXPECT_EQ(s(f->MemoErros->toPlainText()),
                  "Nota Fiscal de Entrada número  sem a chave preenchida!\n" + std::string(56, '-')
                      + "\nParticipante não encontrado nas tabelas de CLIENTES e FORNECEDORES\n" + std::string(56, '-'));
        // Closing gives the fiscal form its lists back.
        dm->FS_Entrada->close();
        dm->FS_Saida->close();
        f->SpeedButton1->click();
        EXPECT_FALSE(f->isVisible());
        EXPECT_TRUE(dm->FS_Entrada->isOpen());
        EXPECT_TRUE(dm->FS_Saida->isOpen());
    });
    EXPECT_EQ(efd::nomeArquivo("31/03/2024", "  PADARIA  "), "SPED_FISCAL2024_PADARIA.TXT");
}

#include "fiscal/FU_XML.h"
#include "fiscal/PastasXml.h"
#include "platform/sys/Process.h"
#include "platform/ui/ModuleRegistry.h"
#include "tests/fiscal/fiscal_fixture.h"
#include "tests/fiscal/xml_fixture.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUrl>

using kx::ui::Button;
using kx::ui::MessageKind;
using Shown = kx::ui::ScriptedDialogService::Shown;

namespace {

QStringList itens(const QListWidget *lista)
{
    QStringList t;
    for (int i = 0; i < lista->count(); ++i)
        t << lista->item(i)->text();
    return t;
}

QByteArray conteudo(const QString &arquivo)
{
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(ausente)");
}

void grava(const QString &arquivo, const QByteArray &texto)
{
    QDir().mkpath(QFileInfo(arquivo).absolutePath());
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << arquivo.toStdString();
    f.write(texto);
}

class FormXml : public FiscalTest
{
protected:
    QString raiz() const { return program.path(); }
    QString entrada() const { return raiz() + QStringLiteral("/NFE_XML/00007/2024_03/Entrada"); }
    QString saida() const { return raiz() + QStringLiteral("/NFE_XML/00007/2024_03/Saida"); }
    QString captura() const { return raiz() + QStringLiteral("/NFE_XML"); }

    void mostra(const std::function<void(TFF_XML *)> &acao) { mostraFormXml(dialogos, acao); }

    void ini(const QByteArray &texto) { grava(raiz() + QStringLiteral("/kordex.ini"), texto); }

    QList<Shown> mensagens() const
    {
        QList<Shown> m;
        for (const Shown &s : dialogos.shown())
            if (s.kind == kx::ui::ScriptedDialogService::Kind::Message
                || s.kind == kx::ui::ScriptedDialogService::Kind::Question)
                m << s;
        return m;
    }
};

} // namespace

// "Importa XML" of the fiscal form opens the form on the folders of the
// working company and of the fiscal form's month, listing their XML files.
TEST_F(FormXml, AbreDoFormularioFiscalNasPastasDoMes)
{
    kx::ui::ModuleRegistry::limpa();
    kx::fiscal::registraFiscal();
    grava(entrada() + QStringLiteral("/b.xml"), "<b/>");
    grava(entrada() + QStringLiteral("/A.XML"), "<a/>");
    grava(entrada() + QStringLiteral("/leia.txt"), "x");
    grava(saida() + QStringLiteral("/s.xml"), "<s/>");

    bool aberto = false;
    dialogos.form(QStringLiteral("TFF_FISCAL"), [&](QDialog *d) {
        auto *fiscal = qobject_cast<TFF_FISCAL *>(d);
        fiscal->edtDatai->setText(QStringLiteral("01/03/2024"));
        fiscal->edtDataiExit();
        fiscal->edtDatafExit();
        dialogos.form(QStringLiteral("TFF_XML"), [&](QDialog *x) {
            auto *f = qobject_cast<TFF_XML *>(x);
            aberto = true;
            EXPECT_EQ(QDir::fromNativeSeparators(f->Label1->text()), entrada());
            EXPECT_EQ(QDir::fromNativeSeparators(f->Label2->text()), saida());
            EXPECT_FALSE(f->Label1->isVisible());
            EXPECT_EQ(itens(f->FileListBox1), QStringList({"A.XML", "b.xml"}));
            EXPECT_EQ(itens(f->FileListBox2), QStringList({"s.xml"}));
            EXPECT_EQ(f->pastaNavegada(true), entrada());
            f->btnFec->click();
        });
        fiscal->btnXML->click();
        fiscal->accept();
    });
    TFF_FISCAL fiscal;
    fiscal.showModal();
    EXPECT_TRUE(aberto);
}

// Of three files chosen, only the one already in the folder is asked about;
// No keeps it, Yes replaces it. The column goes back to the month's folder.
TEST_F(FormXml, CopiaPerguntaSoPeloArquivoQueJaExiste)
{
    QTemporaryDir origem;
    const QString a = origem.filePath(QStringLiteral("a.xml")), b = origem.filePath(QStringLiteral("b.xml")),
                  c = origem.filePath(QStringLiteral("c.xml"));
    grava(a, "<a/>");
    grava(b, "<b>novo</b>");
    grava(c, "<c/>");
    grava(entrada() + QStringLiteral("/b.xml"), "<b>antigo</b>");

    mostra([&](TFF_XML *f) {
        // The user browses elsewhere; the copy still goes to the month.
        f->DirectoryListBox1->setCurrentRow(0);
        emit f->DirectoryListBox1->itemActivated(f->DirectoryListBox1->item(0));
        EXPECT_EQ(f->pastaNavegada(true), raiz() + QStringLiteral("/NFE_XML/00007/2024_03"));
        EXPECT_TRUE(f->FileListBox1->count() == 0);

        dialogos.files({a, b, c}).answer(Button::No);
        f->btnCop_Ent->click();
        ASSERT_EQ(mensagens().size(), 1);
        EXPECT_EQ(mensagens().at(0).text, QStringLiteral("Já existe o arquivo na pasta de destino, deseja subscrever ? "));
        EXPECT_EQ(mensagens().at(0).messageKind, MessageKind::Confirmation);
        EXPECT_EQ(conteudo(entrada() + QStringLiteral("/b.xml")), QByteArray("<b>antigo</b>"));
        EXPECT_EQ(conteudo(entrada() + QStringLiteral("/a.xml")), QByteArray("<a/>"));
        EXPECT_EQ(f->pastaNavegada(true), entrada());
        EXPECT_EQ(itens(f->FileListBox1), QStringList({"a.xml", "b.xml", "c.xml"}));

        dialogos.files({b, a}).answer(Button::Yes).answer(Button::No);
        f->btnCop_Ent->click();
        EXPECT_EQ(conteudo(entrada() + QStringLiteral("/b.xml")), QByteArray("<b>novo</b>"));
        EXPECT_EQ(mensagens().size(), 3);

        // A file chosen from the folder itself is left alone, not lost.
        dialogos.files({entrada() + QStringLiteral("/c.xml")});
        f->btnCop_Ent->click();
        EXPECT_EQ(conteudo(entrada() + QStringLiteral("/c.xml")), QByteArray("<c/>"));
        EXPECT_EQ(mensagens().size(), 3);

        // Cancelled: nothing.
        dialogos.files({});
        f->btnCop_Sai->click();
        EXPECT_TRUE(itens(f->FileListBox2).isEmpty());
    });
    EXPECT_FALSE(QFile::exists(entrada() + QStringLiteral("/b.xml.novo")));
}

// The capture runs the office's downloader in its folder and waits, then
// moves what it left in NFE_XML; a file whose name is already in the month's
// folder stays, with the copy error.
TEST_F(FormXml, CapturaMoveOsArquivosDoBaixador)
{
    ini("[Programas]\nBaixadorXml=NFE_XML/baixador\n");
    grava(captura() + QStringLiteral("/baixador"), "#!/bin/sh\n");
    grava(captura() + QStringLiteral("/repetido.xml"), "<novo/>");
    grava(entrada() + QStringLiteral("/repetido.xml"), "<velho/>");
    QStringList rodados;
    const auto anterior = kx::sys::setProgramRunner([&](const QString &p, const QStringList &args, const QString &pasta) {
        rodados << p << args.join(QLatin1Char(' ')) << pasta;
        grava(captura() + QStringLiteral("/35240512345678000190550010000001231123456789-nfe.xml"), "<n1/>");
        grava(captura() + QStringLiteral("/outra.XML"), "<n2/>");
        return kx::sys::RunResult{true, 0, false};
    });

    mostra([&](TFF_XML *f) {
        dialogos.answer(Button::Ok);
        f->btnBai_Ent->click();
        EXPECT_EQ(itens(f->FileListBox1),
                  QStringList({"35240512345678000190550010000001231123456789-nfe.xml", "outra.XML", "repetido.xml"}));
    });
    kx::sys::setProgramRunner(anterior);

    EXPECT_EQ(rodados, QStringList({captura() + QStringLiteral("/baixador"), QString(), captura()}));
    ASSERT_EQ(mensagens().size(), 1);
    EXPECT_EQ(mensagens().at(0).text, QStringLiteral("Erro ao copiar \\") + QDir::toNativeSeparators(captura() + "/repetido.xml")
                                          + QStringLiteral(" para \\")
                                          + QDir::toNativeSeparators(entrada() + "/repetido.xml"));
    EXPECT_EQ(conteudo(captura() + QStringLiteral("/repetido.xml")), QByteArray("<novo/>"));
    EXPECT_EQ(conteudo(entrada() + QStringLiteral("/repetido.xml")), QByteArray("<velho/>"));
    EXPECT_EQ(conteudo(entrada() + QStringLiteral("/outra.XML")), QByteArray("<n2/>"));
    EXPECT_FALSE(QFile::exists(captura() + QStringLiteral("/outra.XML")));
    EXPECT_TRUE(QFile::exists(captura() + QStringLiteral("/baixador")));
}

// Without a downloader the button says so, runs nothing and still moves the
// files waiting in NFE_XML; the exit column fills its own folder.
TEST_F(FormXml, CapturaSemBaixadorConfigurado)
{
    const struct { QByteArray ini; const char *aviso; } casos[] = {
        {"", "O programa de captura de XML não está configurado (kordex.ini, seção [Programas], BaixadorXml)."},
        {"[Programas]\nBaixadorXml=/nao/existe/baixador\n", "O programa de captura de XML não foi encontrado: "},
    };
    bool rodou = false;
    const auto anterior = kx::sys::setProgramRunner([&](const QString &, const QStringList &, const QString &) {
        rodou = true;
        return kx::sys::RunResult{true, 0, false};
    });
    for (const auto &c : casos) {
        SCOPED_TRACE(c.aviso);
        ini(c.ini);
        grava(captura() + QStringLiteral("/esperando.xml"), "<e/>");
        QFile::remove(saida() + QStringLiteral("/esperando.xml"));
        const qsizetype antes = mensagens().size();
        mostra([&](TFF_XML *f) {
            dialogos.answer(Button::Ok);
            f->btnBai_Sai->click();
            EXPECT_EQ(itens(f->FileListBox2), QStringList({"esperando.xml"}));
            EXPECT_TRUE(itens(f->FileListBox1).isEmpty());
        });
        ASSERT_EQ(mensagens().size(), antes + 1);
        EXPECT_TRUE(mensagens().last().text.startsWith(QString::fromUtf8(c.aviso))) << mensagens().last().text.toStdString();
        EXPECT_FALSE(QFile::exists(captura() + QStringLiteral("/esperando.xml")));
    }
    kx::sys::setProgramRunner(anterior);
    EXPECT_FALSE(rodou);
}

// The links and "Abre Pasta" go to the desktop's own handler; an address
// that is not configured is said so.
TEST_F(FormXml, LinksEPastaAbremPeloDesktop)
{
    QList<QUrl> abertos;
    const auto anterior = kx::sys::setDocumentOpener([&](const QUrl &u) {
        abertos << u;
        return true;
    });
    ini("[Enderecos]\nLeitorCodigoBarras=http://127.0.0.1/leitor\n");
    mostra([&](TFF_XML *f) {
        emit f->Label4->linkActivated(QStringLiteral("#"));
        emit f->Label31->linkActivated(QStringLiteral("#"));
        dialogos.answer(Button::Ok);
        emit f->Label5->linkActivated(QStringLiteral("#"));
        f->Button2->click();
    });
    kx::sys::setDocumentOpener(anterior);

    ASSERT_EQ(abertos.size(), 3);
    EXPECT_EQ(abertos.at(0), QUrl(QStringLiteral("https://www.nfe.fazenda.gov.br/portal/principal.aspx")));
    EXPECT_EQ(abertos.at(1), QUrl(QStringLiteral("http://127.0.0.1/leitor")));
    EXPECT_EQ(abertos.at(2), QUrl::fromLocalFile(saida()));
    ASSERT_EQ(mensagens().size(), 1);
    EXPECT_EQ(mensagens().at(0).text, QStringLiteral("O endereço desta página não está configurado (kordex.ini, seção "
                                                     "[Enderecos], ImprimeDanfe)."));
}

// Opened without a period, the form has no folders and says so instead of
// copying anywhere.
TEST_F(FormXml, SemPeriodoNaoCopiaNemCaptura)
{
    dialogos.form(QStringLiteral("TFF_XML"), [&](QDialog *d) {
        auto *f = qobject_cast<TFF_XML *>(d);
        EXPECT_TRUE(f->Label1->text().isEmpty());
        dialogos.answer(Button::Ok).answer(Button::Ok);
        f->btnCop_Ent->click();
        f->btnBai_Sai->click();
        f->btnFec->click();
    });
    TFF_XML form;
    form.showModal();
    ASSERT_EQ(mensagens().size(), 2);
    for (const Shown &m : mensagens())
        EXPECT_EQ(m.text, QStringLiteral("Abra o módulo fiscal no período desejado antes de trazer os arquivos XML."));
    EXPECT_FALSE(QDir(captura()).exists());
}

#include "common/FileRoutines.h"
#include "common/TextRoutines.h"
#include "platform/sys/Process.h"

#include "tests/common/FakeDialogs.h"

#include <QDir>
#include <QFile>
#include <QStandardItemModel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>

namespace {

void writeFile(const QString &path, const QByteArray &content = "x")
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(BuscaArquivo, SearchesTheFolderThenItsSubfoldersDepthFirst)
{
    QTemporaryDir root;
    const QString r = root.path();
    writeFile(r + "/programas/gov/sefip/SEFIP.EXE");
    writeFile(r + "/outro.exe");
    writeFile(r + "/versao.1/caged.exe");   // a folder with a dot is not entered
    writeFile(r + "/.oculta/rais.exe");     // nor one whose name begins with a dot
    writeFile(r + "/b/dirf.exe");
    writeFile(r + "/a/x/dirf.exe");

    EXPECT_EQ(BuscaArquivo(r, "sefip.exe", true), r + "/programas/gov/sefip/SEFIP.EXE");
    EXPECT_EQ(BuscaArquivo(r, "sefip.exe", false), "");
    EXPECT_EQ(BuscaArquivo(r + "/", "outro.exe", false), r + "/outro.exe");
    EXPECT_EQ(BuscaArquivo(r, "caged.exe", true), "");
    EXPECT_EQ(BuscaArquivo(r, "rais.exe", true), "");
    EXPECT_EQ(BuscaArquivo(r, "dirf.exe", true), r + "/a/x/dirf.exe"); // "a" before "b", depth first
    EXPECT_EQ(BuscaArquivo(r, "*.exe", false), r + "/outro.exe");
    EXPECT_EQ(BuscaArquivo(r, "", true), "");
    EXPECT_EQ(BuscaArquivo(r + "/nao-existe", "outro.exe", true), "");
}

TEST(BuscaArquivo, DoesNotFollowLinksBackUpTheTree)
{
    QTemporaryDir root;
    const QString r = root.path();
    QDir().mkpath(r + "/a");
    ASSERT_TRUE(QFile::link(r, r + "/a/volta"));
    EXPECT_EQ(BuscaArquivo(r, "nada.exe", true), "");
}

TEST(LimpaPasta, EmptiesTheFolderButKeepsReadOnlySubfolders)
{
    QTemporaryDir root;
    const QString r = root.path();
    QTemporaryDir outside;
    writeFile(outside.path() + "/fora.txt");

    writeFile(r + "/a.txt");
    writeFile(r + "/.oculto");
    writeFile(r + "/sub/b.txt");
    writeFile(r + "/sub/mais/c.txt");
    writeFile(r + "/protegida/d.txt");
    ASSERT_TRUE(QFile::link(outside.path(), r + "/atalho"));
    QFile(r + "/protegida").setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);

    LimpaPasta(r);
    QFile(r + "/protegida").setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    EXPECT_TRUE(QDir(r).exists());
    EXPECT_EQ(QDir(r).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList{"protegida"});
    EXPECT_TRUE(QFile::exists(r + "/protegida/d.txt"));
    EXPECT_TRUE(QFile::exists(outside.path() + "/fora.txt")); // the link went, not its target
}

TEST(LimpaPasta, RaisesWhenASubfolderCannotBeRemoved)
{
    QTemporaryDir root;
    const QString r = root.path();
    writeFile(r + "/sub/protegida/d.txt");
    QFile(r + "/sub/protegida").setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    EXPECT_THROW(LimpaPasta(r), EInOutError);
    QFile(r + "/sub/protegida").setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST(ArquivoEmUso, TellsAFileHeldByAnotherOpener)
{
    QTemporaryDir root;
    const QString path = root.path() + "/Editor.txt";
    EXPECT_FALSE(ArquivoEmUso(path));
    writeFile(path);
    EXPECT_FALSE(ArquivoEmUso(path));

    QFile holder(path);
    ASSERT_TRUE(holder.open(QIODevice::ReadWrite));
    ASSERT_EQ(::flock(holder.handle(), LOCK_EX | LOCK_NB), 0);
    EXPECT_TRUE(ArquivoEmUso(path));
    ::flock(holder.handle(), LOCK_UN);
    EXPECT_FALSE(ArquivoEmUso(path));
    EXPECT_TRUE(ArquivoEmUso(root.path())); // a folder can't be opened as a file
}

TEST(ExecutaEspera, RunsInTheProgramsFolderWithItsArgumentsAndWaits)
{
    QTemporaryDir root;
    const QString script = root.path() + "/programa.sh";
    writeFile(script, "#!/bin/sh\nsleep 0.2\nprintf '%s|' \"$@\" > saida.txt\npwd >> saida.txt\n");
    QFile(script).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    EXPECT_TRUE(ExecutaEspera(script, " \"dois termos\" um;rm -rf x", 1));
    const QByteArray out = readFile(root.path() + "/saida.txt"); // present: it waited
    EXPECT_EQ(out, "dois termos|um;rm|-rf|x|" + QDir(root.path()).canonicalPath().toUtf8() + "\n");

    EXPECT_FALSE(ExecutaEspera(root.path() + "/nao-existe.exe", "", 1));
}

TEST(Executa, HandsTheTargetToTheDesktop)
{
    QList<QUrl> opened;
    const auto previous = kx::sys::setDocumentOpener([&opened](const QUrl &url) {
        opened << url;
        return true;
    });
    QTemporaryDir root;
    writeFile(root.path() + "/Editor.txt");

    Executa(root.path() + "/Editor.txt");
    Executa("https://127.0.0.1/ajuda");
    Executa(root.path() + "/NotePad.exe", root.path() + "/Editor.txt"); // no such program here
    kx::sys::setDocumentOpener(previous);

    ASSERT_EQ(opened.size(), 3);
    EXPECT_EQ(opened[0], QUrl::fromLocalFile(root.path() + "/Editor.txt"));
    EXPECT_EQ(opened[1], QUrl("https://127.0.0.1/ajuda"));
    EXPECT_EQ(opened[2], QUrl::fromLocalFile(root.path() + "/Editor.txt"));
}

// A one-shot HTTP server on the loopback.
class LoopbackServer
{
public:
    explicit LoopbackServer(QByteArray response)
        : m_response(std::move(response))
    {
        m_socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;
        ::bind(m_socket, reinterpret_cast<sockaddr *>(&addr), sizeof addr);
        ::listen(m_socket, 4);
        socklen_t len = sizeof addr;
        ::getsockname(m_socket, reinterpret_cast<sockaddr *>(&addr), &len);
        m_port = ntohs(addr.sin_port);
        m_thread = std::thread([this] { serve(); });
    }
    ~LoopbackServer()
    {
        ::shutdown(m_socket, SHUT_RDWR);
        ::close(m_socket);
        m_thread.join();
    }
    int port() const { return m_port; }
    QByteArray request() const { return m_request; }

private:
    void serve()
    {
        const int client = ::accept(m_socket, nullptr, nullptr);
        if (client < 0)
            return;
        char buffer[4096];
        while (!m_request.contains("\r\n\r\n")) {
            const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
            if (n <= 0)
                break;
            m_request.append(buffer, n);
        }
        ::send(client, m_response.constData(), m_response.size(), MSG_NOSIGNAL);
        ::close(client);
    }

    QByteArray m_response;
    QByteArray m_request;
    int m_socket = -1;
    int m_port = 0;
    std::thread m_thread;
};

QByteArray httpReply(const QByteArray &status, const QByteArray &body)
{
    return "HTTP/1.1 " + status + "\r\nContent-Length: " + QByteArray::number(body.size())
           + "\r\nConnection: close\r\n\r\n" + body;
}

TEST(BaixaArquivo, WritesTheDownloadedFile)
{
    QByteArray body;
    for (int i = 0; i < 5000; ++i)
        body += "linha " + QByteArray::number(i) + "\r\n";
    LoopbackServer server(httpReply("200 OK", body));
    QTemporaryDir root;
    const QString target = root.path() + "/Avisos.txt";
    EXPECT_TRUE(BaixaArquivo(QString("http://127.0.0.1:%1/avisos.txt").arg(server.port()), target));
    EXPECT_EQ(readFile(target), body);
    EXPECT_TRUE(server.request().startsWith("GET /avisos.txt "));
}

TEST(BaixaArquivo, ReportsAFailureAndLeavesNoEmptyFile)
{
    QTemporaryDir root;
    const QString target = root.path() + "/Avisos.txt";
    {
        LoopbackServer server(httpReply("404 Not Found", "nada"));
        EXPECT_FALSE(BaixaArquivo(QString("http://127.0.0.1:%1/avisos.txt").arg(server.port()), target));
        EXPECT_FALSE(QFile::exists(target));
    }
    int closedPort = 0;
    {
        LoopbackServer server(httpReply("200 OK", ""));
        closedPort = server.port();
        // connect once so that the server thread ends
        EXPECT_TRUE(BaixaArquivo(QString("http://127.0.0.1:%1/").arg(closedPort), root.path() + "/vazio.txt"));
    }
    EXPECT_FALSE(BaixaArquivo(QString("http://127.0.0.1:%1/avisos.txt").arg(closedPort), target));
    EXPECT_FALSE(QFile::exists(target));

    writeFile(target, "anterior");
    EXPECT_FALSE(BaixaArquivo(QString("http://127.0.0.1:%1/avisos.txt").arg(closedPort), target));
    EXPECT_EQ(readFile(target), "anterior");
    EXPECT_FALSE(BaixaArquivo("", target));
    EXPECT_FALSE(BaixaArquivo("nao e um endereco", target));
}

TEST(InputSenha, GoesThroughTheDialogService)
{
    FakeDialogs dialogs;
    dialogs.passwordAnswer = "segredo";
    EXPECT_EQ(InputSenha("ACESSO RESTRITO", "Entre com a senha"), "segredo");
    EXPECT_EQ(dialogs.passwordPrompts, (QStringList{"ACESSO RESTRITO", "Entre com a senha"}));
    dialogs.passwordAnswer.clear(); // cancelled
    EXPECT_EQ(InputSenha("Senha", "digite a senha: "), "");
}

TEST(PreencheArvore, GrowsThePathOnceAndSortsChildren)
{
    QStandardItemModel tree;
    QStandardItem *leaf = PreencheArvore(tree, {"evtInfo", "ideEmpregador", "nrInsc"}, 7, true);
    ASSERT_NE(leaf, nullptr);
    EXPECT_EQ(leaf->text(), "nrInsc");
    EXPECT_EQ(leaf->data(Qt::UserRole).toInt(), 7);
    EXPECT_EQ(leaf->data(StateIndexRole).toInt(), 3);
    EXPECT_EQ(leaf->parent()->data(StateIndexRole).toInt(), 2);

    EXPECT_EQ(PreencheArvore(tree, {"evtInfo", "ideEmpregador", "nrInsc"}, 9, true), leaf);
    EXPECT_EQ(leaf->data(Qt::UserRole).toInt(), 7);
    EXPECT_EQ(tree.rowCount(), 1);

    PreencheArvore(tree, {"evtInfo", "ideEmpregador", "cpfTrab"}, 1, true);
    PreencheArvore(tree, {"evtInfo", "ideEmpregador", "NrInsc"}, 2, false); // case counts
    QStandardItem *parent = leaf->parent();
    ASSERT_EQ(parent->rowCount(), 3);
    EXPECT_EQ(parent->child(0)->text(), "cpfTrab");
    EXPECT_EQ(parent->child(1)->text(), "nrInsc");
    EXPECT_EQ(parent->child(2)->text(), "NrInsc");

    EXPECT_EQ(PreencheArvore(tree, {}, 1, true), nullptr);
}

TEST(SystemRoutines, SerialNumAndStringParaPChar)
{
    const QString system = SerialNum("C");
    EXPECT_EQ(system.size(), 8);
    EXPECT_EQ(system, system.toUpper());
    QTemporaryDir root;
    EXPECT_EQ(SerialNum(root.path()).size(), 8);
    EXPECT_EQ(SerialNum("Z"), "");
    EXPECT_EQ(SerialNum(""), "");
    EXPECT_EQ(SerialNum(root.path() + "/nao-existe"), "");

    const QString text = "Kordex";
    const char16_t *p = StringParaPChar(text);
    EXPECT_EQ(QString::fromUtf16(p), text);
    EXPECT_EQ(p[text.size()], u'\0');
    EXPECT_EQ(*StringParaPChar(QString()), u'\0');
}

} // namespace

TEST(NomeArquivoSeguro, TrocaOQueOsSistemasDeArquivosRecusam)
{
    const struct
    {
        const char *nome, *esperado;
    } casos[] = {
        {"PADARIA S/A", "PADARIA S_A"},
        {"A:B*C?D\"E<F>G|H\\I", "A_B_C_D_E_F_G_H_I"},
        {"CIA. ", "CIA"},
        {"SÃO JOÃO LTDA", "SÃO JOÃO LTDA"},
        {"LINHA\tDUPLA", "LINHA_DUPLA"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(NomeArquivoSeguro(QString::fromUtf8(c.nome)), QString::fromUtf8(c.esperado)) << c.nome;
}

#include "app/URemoto.h"

#include "app/CalculatorP.h"
#include "app/OU_Parametros.h"
#include "app/OU_Suporte.h"
#include "app/UEditor.h"
#include "app/UEMail.h"
#include "app/UMain.h"
#include "backup/BackupGeral.h"
#include "backup/UBackupFile.h"
#include "common/UFuncoes.h"
#include "data/UDados.h"
#include "platform/cert/SecretStore.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/db/Field.h"
#include "platform/db/Transaction.h"
#include "platform/net/RemoteName.h"
#include "platform/net/Signature.h"
#include "platform/sys/Clock.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/ModuleRegistry.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>

namespace kx::app {

using kx::ui::abreFormulario;
using kx::ui::dialogs;
using kx::ui::ModuleRegistry;
using kx::ui::MessageKind;

QString nomeArquivoBackup(const QString &codigo, const QString &razaoSocial)
{
    const QString nome = PreparaSefip(razaoSocial).leftJustified(15, QLatin1Char(' '), true);
    return QStringLiteral("BK") + codigo + nome + QStringLiteral(".BCK");
}

QString nomeCopiaAnterior(const QString &nomeArquivo, int n)
{
    return QStringLiteral("BK") + QString::number(n) + nomeArquivo.mid(2);
}

void rodaCopiasAnteriores(const QString &pastaSistema, const QString &nomeArquivo)
{
    const QString anteriores = pastaSistema + QStringLiteral("Backup_anteriores_enviados/");
    QDir().mkpath(anteriores);
    auto copia = [](const QString &de, const QString &para) {
        if (!QFile::exists(de))
            return;
        QFile::remove(para);
        QFile::copy(de, para);
    };
    for (int n = 5; n >= 1; --n)
        copia(anteriores + nomeCopiaAnterior(nomeArquivo, n), anteriores + nomeCopiaAnterior(nomeArquivo, n + 1));
    copia(pastaSistema + QStringLiteral("Backup/") + nomeArquivo, anteriores + nomeCopiaAnterior(nomeArquivo, 1));
}

namespace {

const QString Introducao = QStringLiteral(
    "Devido a ocorrência de perda de dados em clintes,\rcriamos esta opção para sua maior segurança.\r"
    "É guardado no servidor da Vorlament uma cópia do seu Backup.\r"
    "Para restaurar é só nos contactar para obter uma cópia.\r\r");
const QString Instrucoes = QStringLiteral(
    "É necessário estar conectado na internet para realizar o envio,\rdesative o Firewall e deixe o\r"
    "computador parado até terminar a barra de progresso.\r\rConfirme a execução do Back-up ?");

// The upload is offered only from a folder of this machine: a drive path on
// Windows ("C:\..."), an absolute path elsewhere; never from a share or from
// the system's programs folder.
bool pastaLocal(const QString &pasta)
{
    if (pasta.mid(1, 2) == QLatin1String(":\\"))
        return pasta.left(11) != QLatin1String("C:\\Arquivos");
    return pasta.startsWith(QLatin1Char('/')) && !pasta.startsWith(QLatin1String("//"));
}

QVariant valor(const QString &coluna)
{
    return DM->OS_Variavel->value(coluna);
}

void gravaVariavel(const QList<QPair<QString, QVariant>> &valores)
{
    Dataset *ds = DM->OS_Variavel;
    if (ds->state() == Dataset::State::Browse)
        ds->edit();
    for (const auto &v : valores)
        ds->setValue(v.first, v.second);
    ds->post();
    DM->Tran_Main->commitRetaining();
}

} // namespace

QString mensagemEnvioPeloUsuario()
{
    return QStringLiteral("Envio de BK para Servidor Vorlament (solicitado pelo usuário)\r\r") + Instrucoes;
}

OfertaBackup ofertaNaSaida(const QString &pastaSistema, const QString &bk, const QDate &dataBackup,
                           const QDateTime &agora)
{
    OfertaBackup o;
    if (!pastaLocal(pastaSistema))
        return o;
    const QString freq = bk.trimmed();
    int dias = -1;
    QString nome;
    if (freq == QLatin1String("D")) {
        dias = 1;
        nome = QStringLiteral("Diário");
    } else if (freq == QLatin1String("S")) {
        dias = 7;
        nome = QStringLiteral("Semanal");
    } else if (freq == QLatin1String("M")) {
        dias = 30;
        nome = QStringLiteral("Mensal");
    }
    if (dias < 0) {
        o.oferece = true;
        o.naoEscolhido = true;
        o.mensagem = Introducao
                     + QStringLiteral("Ainda não foi escolhido a opção de BK no parâmetro,\r"
                                      "e será sugerido backup Mensal,\r")
                     + Instrucoes;
        return o;
    }
    // DATA_BACKUP holds a date: the time elapsed is counted from its midnight.
    const QDateTime desde(dataBackup.isValid() ? dataBackup : QDate(1899, 12, 30), QTime(0, 0));
    const double decorridos = desde.msecsTo(agora) / 86400000.0;
    if (decorridos <= dias)
        return o;
    o.oferece = true;
    o.mensagem = Introducao + QStringLiteral("Foi escolhido o parâmetro backup ") + nome
                 + QStringLiteral(",\rA ultima data que foi feito o BK: ")
                 + (dataBackup.isValid() ? dataBackup.toString(QStringLiteral("dd/MM/yyyy")) : QString())
                 + QStringLiteral(".") + QStringLiteral("\r\r") + Instrucoes;
    return o;
}

// ---------------------------------------------------------------------------

TransferenciasRemotas::TransferenciasRemotas(ServidorRemoto servidor, QString pastaSistema)
    : m_servidor(std::move(servidor)), m_pasta(std::move(pastaSistema))
{
    if (!m_pasta.endsWith(QLatin1Char('/')))
        m_pasta += QLatin1Char('/');
    onExecutar = [](const QString &program) {
        QProcess::startDetached(program, {});
        QCoreApplication::quit();
    };
}

void TransferenciasRemotas::log(const QString &line)
{
    if (onLog)
        onLog(line);
}

kx::net::ProgressFn TransferenciasRemotas::progresso()
{
    return [this](qint64 done, qint64 total) {
        if (onProgress)
            onProgress(done, total > 0 ? total : m_tamanhoEsperado);
        QCoreApplication::processEvents();
        return true;
    };
}

bool TransferenciasRemotas::enviaBackup(const QString &codigo, const QString &razaoSocial)
{
    const QString nome = nomeArquivoBackup(codigo, razaoSocial);
    rodaCopiasAnteriores(m_pasta, nome);

    const QString pastaBackup = m_pasta + QStringLiteral("Backup/");
    QDir(pastaBackup).removeRecursively();
    QDir().mkpath(pastaBackup);

    log(QStringLiteral("Realizando Backup !!"));
    log(QStringLiteral("Fazendo back-up no Servidor, aguarde ..."));
    // Files kept on another machine (a shared database) are left out and named.
    QStringList arquivos;
    for (const QString &f : {QStringLiteral("kordex.gdb"), QStringLiteral("kordexc.sql"), QStringLiteral("TabTxtC.txt")}) {
        if (QFileInfo(m_pasta + f).isFile())
            arquivos << m_pasta + f;
        else
            log(QStringLiteral("Arquivo não encontrado, fora do backup: ") + m_pasta + f);
    }
    if (arquivos.isEmpty()) {
        dialogs().message(MessageKind::Error, QStringLiteral("Nenhum arquivo do sistema foi encontrado para o backup."));
        return false;
    }
    kx::backup::TBackupFile arquivador;
    // The database as the engine holds it consistent, not the live file.
    QTemporaryDir pastaCopia(m_pasta + QStringLiteral("kordex-copia-XXXXXX"));
    const QString falhaCopia = kx::backup::copiaBancoPara(arquivador, DM ? DM->DB_Main : nullptr, arquivos,
                                                          pastaCopia.isValid() ? pastaCopia.path() : QString());
    if (!falhaCopia.isEmpty()) {
        dialogs().message(MessageKind::Error, falhaCopia);
        return false;
    }
    arquivador.BackupTitle = nome;
    arquivador.MaxSize = 0;
    arquivador.CompressionLevel = kx::backup::clMax;
    arquivador.OnProgress = [this](const QString &, int percent, bool &) {
        if (onProgress)
            onProgress(percent, 100);
    };
    const QString arquivo = pastaBackup + nome;
    if (!arquivador.Backup(arquivos, arquivo)) {
        dialogs().message(MessageKind::Error, arquivador.ErrorMessage());
        return false;
    }
    log(QStringLiteral("Backup completado com Taxa de compressão = ") + QString::number(arquivador.CompressionRate()));
    log(QStringLiteral("Feito na pasta: ") + QDir::toNativeSeparators(m_pasta + QStringLiteral("Backup")));
    log(QString());
    log(QStringLiteral("Enviando back-up para Vorlament"));

    kx::net::FileTransfer cliente = m_servidor.cliente(m_servidor.pastaBackup);
    cliente.setStatus([this](const QString &s) { log(s); });
    QStringList nomes;
    const kx::net::NetResult conexao = cliente.list(QStringLiteral("*"), &nomes);
    if (!conexao) {
        dialogs().message(MessageKind::Error, conexao.error);
        return false;
    }
    log(QStringLiteral("Deixe o computador parado até terminar, aguarde ..."));
    m_tamanhoEsperado = QFileInfo(arquivo).size();
    const kx::net::NetResult envio = cliente.upload(arquivo, nome, progresso());
    if (envio)
        dialogs().message(MessageKind::Plain, QStringLiteral("Arquivo enviado com sucesso !!!"));
    else
        dialogs().message(MessageKind::Plain,
                          QStringLiteral("Arquivo não foi enviado ! Verifique sua conexão e tente novamente."));
    cliente.list(QStringLiteral("*"), &nomes);
    return bool(envio);
}

void TransferenciasRemotas::btnEnviarClick(const QString &backupNaSaida)
{
    // Without a server there is nowhere to send the copy: at exit nothing is
    // offered or archived, on request the user is told before any work.
    if (!m_servidor.configurado()) {
        if (backupNaSaida != QLatin1String("S"))
            dialogs().message(MessageKind::Error, ServidorRemoto::naoConfigurado());
        return;
    }
    Dataset *ds = DM->OS_Variavel;
    if (!ds->isOpen())
        ds->open();
    bool executa = false;
    if (backupNaSaida != QLatin1String("S")) {
        executa = dialogs().confirm(mensagemEnvioPeloUsuario());
    } else {
        const OfertaBackup oferta = ofertaNaSaida(m_pasta,
                                                  valor(QStringLiteral("BK")).toString(),
                                                  valor(QStringLiteral("DATA_BACKUP")).toDate(), kx::clock::now());
        if (oferta.oferece) {
            executa = dialogs().confirm(oferta.mensagem);
            if (oferta.naoEscolhido) {
                // The monthly choice is recorded whatever the answer; the date
                // only when nothing is sent, a sent copy stamps it below.
                QList<QPair<QString, QVariant>> v{{QStringLiteral("ENVIA"), QStringLiteral("S")},
                                                   {QStringLiteral("BK"), QStringLiteral("M")}};
                if (!executa)
                    v.append({QStringLiteral("DATA_BACKUP"), kx::clock::today()});
                gravaVariavel(v);
            }
        }
    }
    if (executa) {
        const QString codigo = codigoCliente(valor(QStringLiteral("TEXTO_BOLETO")).toString());
        // A failed archive or upload leaves DATA_BACKUP as it was, so the next
        // exit offers the copy again.
        if (enviaBackup(codigo, valor(QStringLiteral("RAZAO_SOCIAL")).toString()))
            gravaVariavel({{QStringLiteral("DATA_BACKUP"), kx::clock::today()}});
    }
}

void TransferenciasRemotas::btnAtualizarClick()
{
    if (!m_servidor.configurado()) {
        dialogs().message(MessageKind::Error, ServidorRemoto::naoConfigurado());
        return;
    }
    const QString padrao = m_servidor.servidorAtualizacao;
    QString servidor = padrao;
    const QString prompt = padrao + QStringLiteral("\nO site fechará automáticamente após o download ou você pode fechá-lo"
                                                   "\nSe não permitir salvar na pasta C:\\, execute o programa como Administrador");
    if (!dialogs().inputQuery(QStringLiteral("Servidor da atualização"), prompt, servidor))
        return;
    const QString nomePadrao = m_pasta + QStringLiteral("LKORDEX.EXE");
    QString arquivo = dialogs().saveFile(QStringLiteral("Salvar atualização..."), nomePadrao,
                                         QStringLiteral("Aplicativos (*.exe)"));
    if (arquivo.isEmpty())
        arquivo = nomePadrao;
    QFile::remove(arquivo);

    kx::net::FileTransfer cliente = m_servidor.cliente(m_servidor.pastaAtualizacao);
    cliente.setStatus([this](const QString &s) { log(s); });
    QStringList nomes;
    if (servidor.trimmed() != padrao.trimmed() || !cliente.list(QStringLiteral("LKORDEX.EXE"), &nomes)) {
        dialogs().message(MessageKind::Error, QStringLiteral("Não foi possível conectar ao servidor da atualização!"));
        return;
    }
    if (nomes.isEmpty()) {
        dialogs().message(MessageKind::Error, QStringLiteral("O arquivo LKORDEX.EXE não existe no servidor da atualização."));
        return;
    }
    const QString remoto = kx::net::plainFileName(nomes.first());
    m_tamanhoEsperado = 0;
    cliente.size(remoto, &m_tamanhoEsperado);
    kx::net::NetResult r = cliente.download(remoto, arquivo, progresso());
    const QString assinatura = arquivo + QStringLiteral(".sig");
    QFile::remove(assinatura);
    if (r)
        r = cliente.download(remoto + QStringLiteral(".sig"), assinatura);
    if (!r) {
        QFile::remove(arquivo);
        dialogs().message(MessageKind::Error, r.error);
        return;
    }

    // Only a program signed by the maker runs here.
    QFile chave(m_pasta + chavePublicaAtualizacao());
    QString erro;
    const bool valida = chave.open(QIODevice::ReadOnly)
                        && kx::net::verifyDetachedSignature(arquivo, assinatura, chave.readAll(), &erro);
    QFile::remove(assinatura);
    if (!valida) {
        QFile::remove(arquivo);
        dialogs().message(MessageKind::Error,
                          QStringLiteral("A atualização baixada não tem uma assinatura válida da Vorlament e foi "
                                         "recusada. Nada foi instalado."));
        return;
    }
    QFile::setPermissions(arquivo, QFile::permissions(arquivo) | QFile::ExeOwner | QFile::ExeUser);
    if (dialogs().confirm(QStringLiteral("Arquivo salvo em: ") + arquivo
                          + QStringLiteral(", deseja executar a atualização agora ?"))
        && onExecutar)
        onExecutar(arquivo);
}

namespace {

ServidorRemoto servidorInstalado(kx::cert::SecretStore *segredos)
{
    return kx::KordexIni().servidorRemoto(segredos);
}

TransferenciasRemotas transferenciasDa(TfrmMain *main, kx::cert::SecretStore *segredos)
{
    TransferenciasRemotas t(servidorInstalado(segredos), kx::sys::programFolder());
    if (main)
        t.onLog = [main](const QString &linha) { main->Memo1->appendPlainText(linha); };
    return t;
}

} // namespace

void registraServicos()
{
    // A module hands a text report over at its own font size ("FontSize" "7").
    ModuleRegistry::registra(QStringLiteral("TFEditor"), [](QWidget *parent, int tag, const QVariantMap &valores) {
        QVariantMap propriedades = valores;
        const QString fonte = propriedades.take(QStringLiteral("FontSize")).toString();
        TFEditor editor(parent);
        editor.setTag(tag);
        for (auto it = propriedades.cbegin(); it != propriedades.cend(); ++it)
            editor.setProperty(it.key().toLatin1().constData(), it.value());
        if (!fonte.isEmpty())
            editor.FontSize->setText(fonte);
        editor.showModal();
    });
    ModuleRegistry::registra(QStringLiteral("TFrmEmail"), &abreFormulario<TFrmEmail>);
    ModuleRegistry::registra(QStringLiteral("TCalculatorForm"), &abreFormulario<TCalculatorForm>);
    ModuleRegistry::registra(QStringLiteral("TOF_Parametros"), &abreFormulario<TOF_Parametros>);
    ModuleRegistry::registra(QStringLiteral("TOF_Suporte"), [](QWidget *parent, int tag) {
        kx::cert::SecretStore segredos;
        TOF_Suporte form(servidorInstalado(&segredos), parent);
        form.setTag(tag);
        form.showModal();
    });
    ModuleRegistry::registra(QStringLiteral("btnEnviarClick"), [](QWidget *parent, int) {
        auto *main = qobject_cast<TfrmMain *>(parent);
        kx::cert::SecretStore segredos;
        transferenciasDa(main, &segredos).btnEnviarClick(main ? main->backupNaSaida : QStringLiteral("N"));
    });
    ModuleRegistry::registra(QStringLiteral("btnAtualizarClick"), [](QWidget *parent, int) {
        kx::cert::SecretStore segredos;
        transferenciasDa(qobject_cast<TfrmMain *>(parent), &segredos).btnAtualizarClick();
    });
}

} // namespace kx::app

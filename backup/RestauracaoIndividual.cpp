#include "backup/RestauracaoIndividual.h"

#include "backup/BackupIndividual.h"
#include "common/DateRoutines.h"
#include "common/TextRoutines.h"
#include "common/Win1252.h"
#include "data/ConsultaSql.h"
#include "data/Savepoint.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DialogService.h"

#include <QFile>

namespace kx::backup {

namespace {

using kx::ui::dialogs;
using kx::ui::MessageKind;

const QStringList MensagensImportacao{QStringLiteral("Importaçao de TODOS DEPARTAMENTOS Realizada com Sucesso"),
                                      QStringLiteral("Importaçao do PESSOAL Realizada com Sucesso"),
                                      QStringLiteral("Importaçao do FISCAL Realizada com Sucesso"),
                                      QStringLiteral("Importaçao do CONTABIL Realizada com Sucesso"),
                                      QStringLiteral("Importaçao do SERVIÇOS Realizada com Sucesso"),
                                      QStringLiteral("Importaçao do FINANCEIRO Realizada com Sucesso"),
                                      QStringLiteral("Importaçao do CONDOMÍNIO Realizada com Sucesso")};

} // namespace

void RestauracaoIndividual::gauge(int v)
{
    if (onGauge)
        onGauge(v);
}

QString RestauracaoIndividual::empresaAtual() const
{
    Dataset *e = m_dm.OS_Empresas;
    return e->isOpen() && e->hasCurrentRow() ? e->value(QStringLiteral("COD_EMP")).toString().trimmed() : QString();
}

QString RestauracaoIndividual::codigoDoCabecalho(const QString &cabecalho) const
{
    return cabecalho.mid(20, 6).trimmed();
}

bool RestauracaoIndividual::restaura(const QString &arquivo, int opcao, int departamento, const QDate &, const QDate &)
{
    m_codigo.clear();
    if (arquivo.trimmed().isEmpty()) {
        dialogs().message(MessageKind::Error, QStringLiteral("o arquivo não foi escolhido, click no arquivo e retorne"));
        return false;
    }
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        throw EInOutError(QStringLiteral("Não foi possível ler o arquivo %1.").arg(arquivo).toStdString());
    QString texto = win1252::decode(f.readAll());
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_arquivo = texto.split(QLatin1Char('\n'));
    if (!m_arquivo.isEmpty() && m_arquivo.last().isEmpty())
        m_arquivo.removeLast();
    m_opcao = opcao;
    m_departamento = departamento;

    if ((opcao == 2 || departamento == 7) && !passagem(0))
        return false;
    if (departamento != 7)
        for (int d = 1; d <= 6; ++d) {
            if (departamento != 0 && departamento != d)
                continue;
            if (!passagem(d))
                return false;
            if (departamento == d)
                dialogs().message(MessageKind::Warning, MensagensImportacao[d]);
        }
    if (departamento == 0)
        dialogs().message(MessageKind::Warning, MensagensImportacao[0]);
    gauge(0);
    return true;
}

bool RestauracaoIndividual::passagem(int passo)
{
    m_pos = 0;
    while (m_pos < m_arquivo.size()) {
        QString linha = m_arquivo[m_pos++];
        if (ehFimDeSecao(linha)) {
            if (m_pos >= m_arquivo.size())
                break;
            linha = m_arquivo[m_pos++];
        }
        const QString nome = nomeDaLinha(linha).toUpper();
        Passo p = Passo::Seguir;
        // The department sections come with their own layouts; until a
        // department knows a section, its lines are passed over.
        if (passo == 0 && nome == QLatin1String("O_EMPRESAS"))
            p = secaoEmpresas(linha);
        else if (passo == 0 && nome == QLatin1String("O_SOCIOS"))
            p = secaoSocios(linha);
        if (p == Passo::Parar)
            return false;
    }
    return true;
}

void RestauracaoIndividual::passaSecao()
{
    while (m_pos < m_arquivo.size() && !ehFimDeSecao(m_arquivo[m_pos++])) {
    }
}

void RestauracaoIndividual::linhas(const SecaoIndividual &secao, Dataset *ds)
{
    gauge(0);
    int n = 0;
    while (m_pos < m_arquivo.size()) {
        ++n;
        gauge(int(qint64(n) * 100 / m_arquivo.size()));
        const QString linha = m_arquivo[m_pos++];
        if (ehFimDeSecao(linha))
            break;
        try {
            ds->append();
            const QVariantMap valores = leLinha(secao, linha);
            for (const CampoSecao &c : secao.campos) {
                if (!valores.contains(c.coluna))
                    continue;
                if (c.leitura == Leitura::Codigo) {
                    if (!valores.value(c.coluna).toString().isEmpty())
                        ds->setValue(c.coluna, m_codigo.toInt());
                } else {
                    ds->setValue(c.coluna, valores.value(c.coluna));
                }
            }
            ds->post();
        } catch (const std::runtime_error &) {
            if (ds->state() == Dataset::State::Insert)
                ds->cancel();
            dialogs().message(MessageKind::Error, QStringLiteral("Houve erro na gravação, favor verifique os dados\r"
                                                                 "Linha: %1 e tente novamente\r")
                                                          .arg(n)
                                                      + linha);
        }
    }
}

RestauracaoIndividual::Passo RestauracaoIndividual::secaoEmpresas(const QString &cabecalho)
{
    auto escolhe = [&]() -> QString {
        if (m_departamento == 7)
            return m_codigo;
        if (m_opcao == 0 || m_opcao == 1)
            return empresaAtual();
        const QString c = codigoDoCabecalho(cabecalho);
        return c.isEmpty() ? empresaAtual() : c;
    };
    QString codigo = escolhe();
    Dataset *empresas = m_dm.OS_Empresas;
    const QString nomeAtual = empresas->isOpen() && empresas->hasCurrentRow()
                                  ? empresas->value(QStringLiteral("RAZAO_SOCIAL")).toString().trimmed()
                                  : QString();
    if (!dialogs().confirm(QStringLiteral("Já existe uma empresa com este código: ") + codigo + QStringLiteral("\r")
                           + QStringLiteral("Razão Social: ") + nomeAtual + QStringLiteral("\r")
                           + QStringLiteral("(Sim) Restaura para esta empresa,  (Não)Restaura para outro código"))) {
        QString digitado = codigo;
        if (dialogs().inputQuery(QStringLiteral("Insira o código da outra empresa ou codigo novo"),
                                 QStringLiteral("Confirme o código empresa: "), digitado))
            codigo = digitado;
        else
            codigo = escolhe();
    }
    const std::optional<int> numero = kx::ui::inteiroDigitado(codigo);
    if (!numero)
        return Passo::Parar;
    codigo = QString::number(*numero);

    const QVariant achado = empresas->isOpen() ? empresas->lookup(QStringLiteral("COD_EMP"), {*numero},
                                                                   QStringLiteral("RAZAO_SOCIAL"))
                                               : QVariant();
    const QString pergunta = achado.isValid() && !achado.isNull()
                                 ? QStringLiteral("Será restaurado para empresa Codigo: ") + codigo
                                       + QStringLiteral("    Razão Social: ") + achado.toString().trimmed()
                                       + QStringLiteral("  Confirma a Restauração ?")
                                 : QStringLiteral("Será restaurado para empresa Nova Codigo: ") + codigo
                                       + QStringLiteral("  Confirma a Restauração ?");
    if (!dialogs().confirm(pergunta))
        return Passo::Parar;
    m_codigo = codigo;

    gauge(0);
    const kx::data::ConsultaSql naEmpresa{QStringLiteral("SELECT * FROM O_Empresa\nWhere cod_emp = :emp"),
                                          {{QStringLiteral("emp"), *numero}}};
    kx::data::reabre(empresas, naEmpresa);
    if (!empresas->isEmpty()) {
        // An existing company keeps its register row.
        passaSecao();
        return Passo::Seguir;
    }
    try {
        kx::data::inSavepoint(m_dm.DB_Main, m_dm.Tran_Main, QStringLiteral("KX_RESTAURA_EMPRESA"),
                              [&] { linhas(kx::backup::secaoEmpresas(), empresas); });
    } catch (const DbError &e) {
        kx::data::reabre(empresas, naEmpresa);
        dialogs().message(MessageKind::Error, e.message());
        return Passo::Parar;
    }
    m_dm.Tran_Main->commitRetaining();
    kx::data::reabre(empresas, naEmpresa);
    return Passo::Seguir;
}

RestauracaoIndividual::Passo RestauracaoIndividual::secaoSocios(const QString &cabecalho)
{
    if (m_codigo.isEmpty())
        m_codigo = empresaAtual();
    Dataset *socios = m_dm.OS_Socios;
    const kx::data::ConsultaSql daEmpresa{QStringLiteral("SELECT * FROM O_Socios\nWhere cod_emp = :emp"),
                                          {{QStringLiteral("emp"), m_codigo.toInt()}}};
    kx::data::reabre(socios, daEmpresa);
    if (!socios->isEmpty()
        && !dialogs().confirm(QStringLiteral("O arquivo ") + nomeDaLinha(cabecalho)
                              + QStringLiteral(" não está vazio. Deseja eliminar os registros para permitir a importação ? ")))
        return Passo::Seguir;

    const int inicio = m_pos;
    try {
        kx::data::inSavepoint(m_dm.DB_Main, m_dm.Tran_Main, QStringLiteral("KX_RESTAURA_SOCIOS"), [&] {
            while (!socios->isEmpty()) {
                socios->first();
                socios->remove();
            }
            linhas(kx::backup::secaoSocios(), socios);
        });
    } catch (...) {
        // The section as a whole: nothing of it stays, the target's rows as they were.
        m_pos = inicio;
        kx::data::reabre(socios, daEmpresa);
        throw;
    }
    m_dm.Tran_Main->commitRetaining();
    return Passo::Seguir;
}

} // namespace kx::backup
